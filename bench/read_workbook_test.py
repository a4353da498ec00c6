"""Usage: read_workbook_test.py READ_WORKBOOK

Checks what read_workbook prints for a cell with a backslash, tab, CR or LF, that it prints each row up to its own
last value even for a workbook whose last cell is XFD1048576, and how it ends on a workbook that is refused or a cell
that does not convert.
"""

import pathlib
import subprocess
import sys
import tempfile

import openpyxl

EXCEL95 = pathlib.Path(__file__).resolve().parent.parent / "tests/platform/excel95"


def run(program, path):
    done = subprocess.run([program, str(path)], capture_output=True, encoding="utf-8")
    return done.returncode, done.stdout.splitlines()[1:], done.stderr


def run_largest(program, path):
    """For a workbook with values in its first row and its last: the first row, how many empty rows follow it, the row
    after them, what is left, and the status. The rows are counted as they come rather than held."""
    with subprocess.Popen([program, str(path)], stdout=subprocess.PIPE, encoding="utf-8") as done:
        done.stdout.readline()  # the seconds
        first = done.stdout.readline()
        empty = 0
        while (line := done.stdout.readline()) == "\n":
            empty += 1
        return first, empty, line, done.stdout.read(), done.wait()


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "cells.xlsx"
        book = openpyxl.Workbook()
        book.active.append(["a\\b", "c\td", "e\r\nf", "\\n", 7])
        book.save(path)
        assert run(program, path) == (0, ["a\\\\b\tc\\td\te\\r\\nf\t\\\\n\t7"], ""), run(program, path)

        path = pathlib.Path(folder) / "largest.xlsx"
        book = openpyxl.Workbook()
        book.active["A1"] = 1
        book.active["XFD1048576"] = "end"
        book.save(path)
        largest = run_largest(program, path)
        assert largest == ("1\n", 1_048_574, "\t" * 16_383 + "end\n", "", 0), [str(part)[:20] for part in largest]

        (pathlib.Path(folder) / "text.xls").write_text("a,b\n")
        for name, error in [(pathlib.Path(folder) / "text.xls", "文件读取失败，请检查！"),
                            (EXCEL95 / "encrypted.xls", "文件读取失败，请检查！"),
                            (EXCEL95 / "gbk.xls", "第3行第4列没有有效的值")]:  # its =1/0
            assert run(program, name) == (1, [], error + "\n"), (name, run(program, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
