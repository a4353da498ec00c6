"""Usage: workbooks.py READ_WORKBOOK

Times our workbook reader against openpyxl and xlrd. Ours must be faster, and every reader must give what was written.
"""

import subprocess
import sys
import tempfile
import time

import openpyxl
import xlrd
import xlwt

ROWS = 10_000
RUNS = 5


def application(n):
    """A row with the mix of codes, identifiers, quantities and rates that an import has."""
    return [str(10_000_000 + n), "1", "1", "2", f"{n % 3000:06}", 7 * (1 + n % 4), 100 * (n + 1), f"来源组{n % 20}",
            "0", (600 + n % 300) / 10_000, (700 + n % 200) / 10_000, 0.015, f"约定{n:08}", 20_240_101 + n % 28]


def write_xlsx(path, rows):
    book = openpyxl.Workbook()
    for row in rows:
        book.active.append(row)
    book.save(path)


def write_xls(path, rows):
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            sheet.write(r, c, value)
    book.save(path)


def read_with_openpyxl(path):
    book = openpyxl.load_workbook(path, read_only=True, data_only=True)  # its fastest way
    return [list(row) for row in book.worksheets[0].values]


def read_with_xlrd(path):
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    return [sheet.row_values(r) for r in range(sheet.nrows)]


def time_theirs(read, path, rows):
    start = time.perf_counter()
    result = read(path)
    seconds = time.perf_counter() - start
    assert result == rows, f"{read.__name__} misread {path}"
    return seconds


def escaped(value):
    """As our reader prints a cell."""
    return str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")


def time_ours(program, path, rows):
    seconds, *lines = subprocess.check_output([program, path], encoding="utf-8").splitlines()
    assert lines == ["\t".join(map(escaped, row)) for row in rows], f"our reader misread {path}"
    return float(seconds)


def main(program):
    rows = [application(n) for n in range(ROWS)]
    print(f"Reading a workbook of {ROWS:,} rows x {len(rows[0])} columns (best of {RUNS}; the ratio must be below 1)")
    faster = True
    with tempfile.TemporaryDirectory() as folder:
        for suffix, write, yardstick, read in [(".xlsx", write_xlsx, "openpyxl", read_with_openpyxl),
                                               (".xls", write_xls, "xlrd", read_with_xlrd)]:
            path = f"{folder}/applications{suffix}"
            write(path, rows)
            runs = [(time_ours(program, path, rows), time_theirs(read, path, rows)) for _ in range(RUNS)]
            ours, theirs = map(min, zip(*runs))
            print(f"  {suffix:5}  ours {ours * 1000:5.0f} ms   {yardstick:8} {theirs * 1000:5.0f} ms   "
                  f"ratio {ours / theirs:.2f}")
            faster &= ours < theirs
    return 0 if faster else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
