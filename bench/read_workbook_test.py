"""Usage: read_workbook_test.py READ_WORKBOOK

Checks what read_workbook prints for a cell with a backslash, tab, CR or LF, and how it ends on a workbook that is
refused or a cell that does not convert.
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


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "cells.xlsx"
        book = openpyxl.Workbook()
        book.active.append(["a\\b", "c\td", "e\r\nf", "\\n", 7])
        book.save(path)
        assert run(program, path) == (0, ["a\\\\b\tc\\td\te\\r\\nf\t\\\\n\t7"], ""), run(program, path)

        (pathlib.Path(folder) / "text.xls").write_text("a,b\n")
        for name, error in [(pathlib.Path(folder) / "text.xls", "文件读取失败，请检查！"),
                            (EXCEL95 / "encrypted.xls", "文件读取失败，请检查！"),
                            (EXCEL95 / "gbk.xls", "第3行第4列没有有效的值")]:  # its =1/0
            assert run(program, name) == (1, [], error + "\n"), (name, run(program, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
