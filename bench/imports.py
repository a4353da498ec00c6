"""Usage: imports.py IMPORT_ROWS

Writes a workbook of 10,000 bid applications that the demo back office accepts, and has IMPORT_ROWS import and save it.
"""

import subprocess
import sys
import tempfile

import openpyxl

ROWS = 10_000
TITLES = ["资产账号", "来源组编号", "证券代码", "交易类别", "期限天数", "申请数量", "申请利率"]
# Securities that have a bid quote for the source group and term.
QUOTED = [("600001", "1", 14), ("600001", "1", 28), ("000003", "2", 28), ("600002", "1", 7)]


def application(n):
    code, exchange, term = QUOTED[n % len(QUOTED)]
    return [f"8000000{1 + n % 2}", "G01", code, exchange, term, 1000 + 100 * (n % 50), 0.09]


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        path = f"{folder}/bid.xlsx"
        book = openpyxl.Workbook()
        book.active.append(TITLES)
        for n in range(ROWS):
            book.active.append(application(n))
        book.save(path)
        return subprocess.run([program, path, str(ROWS)]).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
