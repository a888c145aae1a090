#!/usr/bin/env python3
# Writes a workbook with a small table of sales and the given number of bar charts on its sheet.
# usage: make-chart-workbook.py <out.xlsx> <charts>
import sys

from openpyxl import Workbook
from openpyxl.chart import BarChart, Reference

out, charts = sys.argv[1], int(sys.argv[2])
book = Workbook()
sheet = book.active
for row in [("Month", "Sales"), ("Jan", 3), ("Feb", 5), ("Mar", 8)]:
    sheet.append(row)
for n in range(charts):
    chart = BarChart()
    chart.title = "Sales %d" % (n + 1)
    chart.add_data(Reference(sheet, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    chart.set_categories(Reference(sheet, min_col=1, min_row=2, max_row=4))
    sheet.add_chart(chart, "D%d" % (2 + 16 * n))
book.save(out)
