# Drives LibreOffice Calc through its UNO bridge for the spreadsheet service: starts soffice with
# a private profile, then answers one request line at a time on stdin with one reply line on
# stdout. Members are called by the workbook names the program uses (Workbooks, Add, Open,
# Worksheets, ActiveChart, CopyPicture, Saved, Save, SaveAs, Close, Visible, Quit).
#
# Request: CALL <object> <kind> <member> <count> {<name> <type> <value>}   kind: get|put|method
#          RELEASE <object>
# Reply:   OK <type> <value>   type: e (empty), i, b, s, o (object number)
#          ERR <code> <argument> <description>
# Fields are separated by tabs; \, tab and line ends inside a field are escaped as \\, \t, \n, \r.
# argv: soffice program, profile folder, pipe name, picture folder, headless (0/1), seconds.
import os
import sys
import time

try:
    import uno
except ImportError:
    sys.stdout.write("NOUNO\n")
    sys.stdout.flush()
    sys.exit(3)

from office_bridge import end_office, file_url, prop, reply, start_office, unescape

CHART_CLASS = "12dcae26-281f-416f-a234-c3086127382e"


class BridgeError(Exception):
    def __init__(self, code, description="", argument=0):
        Exception.__init__(self, description)
        self.code = code
        self.description = description
        self.argument = argument


def save_filter(path):
    ext = os.path.splitext(path)[1].lower()
    return {
        ".xlsx": "Calc MS Excel 2007 XML",
        ".xlsm": "Calc MS Excel 2007 VBA XML",
        ".xls": "MS Excel 97",
        ".xlt": "MS Excel 97 Vorlage/Template",
        ".ods": "calc8",
        ".csv": "Text - txt - csv (StarCalc)",
    }.get(ext, "Calc MS Excel 2007 XML")


class Application:
    pass


class Workbooks:
    pass


class Workbook:
    def __init__(self, doc):
        self.doc = doc


class Worksheet:
    def __init__(self, book, sheet):
        self.book = book
        self.sheet = sheet


class Range:
    def __init__(self, cells):
        self.cells = cells


class Chart:
    def __init__(self, book, shape):
        self.book = book
        self.shape = shape


class Bridge:
    def __init__(self, desktop, ctx, picture_folder, headless):
        self.desktop = desktop
        self.ctx = ctx
        self.picture_folder = picture_folder
        self.headless = headless
        self.visible = not headless
        self.objects = {1: Application()}
        self.next_id = 2
        self.pictures = 0
        self.quit = False

    def keep(self, obj):
        n = self.next_id
        self.next_id += 1
        self.objects[n] = obj
        return ("o", n)

    def books(self):
        return [o for o in self.objects.values() if isinstance(o, Workbook)]

    def load(self, url):
        args = (prop("Hidden", not self.visible), prop("MacroExecutionMode", 0), prop("UpdateDocMode", 0))
        doc = self.desktop.loadComponentFromURL(url, "_blank", 0, args)
        if doc is None or not doc.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
            if doc is not None:
                doc.close(True)
            raise BridgeError("exc", "The file is not a workbook.")
        return doc

    def show(self, doc, visible):
        try:
            doc.getCurrentController().getFrame().getContainerWindow().setVisible(visible)
        except Exception:
            pass

    def active_chart(self, book):
        controller = book.doc.getCurrentController()
        selection = controller.getSelection()
        shapes = []
        if selection is not None and hasattr(selection, "getCount") and hasattr(selection, "getByIndex"):
            shapes = [selection.getByIndex(i) for i in range(selection.getCount())]
        elif selection is not None and hasattr(selection, "getShapeType"):
            shapes = [selection]
        charts = [s for s in shapes if self.is_chart(s)]
        if len(charts) == 1:
            return charts[0]
        if charts:
            return None
        # A lone chart on the active sheet needs no selection.
        page = controller.getActiveSheet().getDrawPage()
        lone = [page.getByIndex(i) for i in range(page.getCount()) if self.is_chart(page.getByIndex(i))]
        return lone[0] if len(lone) == 1 else None

    def is_chart(self, shape):
        try:
            return shape.getShapeType() == "com.sun.star.drawing.OLE2Shape" and \
                str(shape.CLSID).lower() == CHART_CLASS
        except Exception:
            return False

    def copy_picture(self, chart):
        self.pictures += 1
        path = os.path.join(self.picture_folder, "chart%d.png" % self.pictures)
        # Just after a workbook is loaded its chart's shape may still be replaced by another (the
        # first one has no page and no size then), or the exporter may refuse it on a busy machine:
        # the shape is looked up again and tried for some seconds, then its stored replacement
        # picture is taken instead.
        deadline = time.monotonic() + 20
        shape = chart.shape
        while True:
            try:
                if not hasattr(shape, "getParent") or shape.getParent() is not None:
                    size = shape.getSize()
                    width = size.Width * 96 // 2540
                    height = size.Height * 96 // 2540
                    if width > 0 and height > 0:
                        export = self.ctx.ServiceManager.createInstanceWithContext(
                            "com.sun.star.drawing.GraphicExportFilter", self.ctx)
                        export.setSourceDocument(shape)
                        data = uno.Any("[]com.sun.star.beans.PropertyValue",
                                       (prop("PixelWidth", width), prop("PixelHeight", height)))
                        uno.invoke(export, "filter", ((prop("URL", file_url(path)), prop("MediaType", "image/png"),
                                                       prop("FilterData", data)),))
                        if os.path.isfile(path) and os.path.getsize(path) > 0:
                            return ("s", path)
            except Exception:
                pass
            if time.monotonic() > deadline:
                break
            time.sleep(0.3)
            shape = self.active_chart(chart.book) or chart.shape
        if self.store_replacement(shape, path):
            return ("s", path)
        raise BridgeError("exc", "The chart cannot be drawn.")

    def store_replacement(self, shape, path):
        try:
            shape_size = shape.getSize()
            graphic = shape.getPropertyValue("Graphic")
            provider = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.graphic.GraphicProvider",
                                                                         self.ctx)
            size = uno.createUnoStruct("com.sun.star.awt.Size")
            size.Width = max(1, shape_size.Width * 96 // 2540)
            size.Height = max(1, shape_size.Height * 96 // 2540)
            provider.storeGraphic(graphic, (prop("URL", file_url(path)), prop("MimeType", "image/png"),
                                            prop("SizePixel", size)))
            return os.path.isfile(path) and os.path.getsize(path) > 0
        except Exception:
            return False

    def call(self, target, kind, member, args):
        obj = self.objects.get(target)
        if obj is None:
            raise BridgeError("member", "")
        named = {name: value for name, value in args if name}
        values = [value for _, value in args]

        def arg(name, index):
            if name in named:
                return named[name]
            if not named and index < len(values):
                return values[index]
            raise BridgeError("optional")

        if isinstance(obj, Application):
            if member == "Visible" and kind == "put":
                self.visible = bool(values[0]) and not self.headless
                for book in self.books():
                    self.show(book.doc, self.visible)
                return ("e", "")
            if member == "Visible" and kind == "get":
                return ("b", self.visible)
            if member == "Workbooks" and kind == "get":
                return self.keep(Workbooks())
            if member == "Quit":
                for book in self.books():
                    try:
                        book.doc.close(True)
                    except Exception:
                        pass
                try:
                    self.desktop.terminate()
                except Exception:
                    pass
                self.quit = True
                return ("e", "")
        elif isinstance(obj, Workbooks):
            if member == "Add":
                return self.keep(Workbook(self.load("private:factory/scalc")))
            if member == "Open":
                path = arg("Filename", 0)
                if not isinstance(path, str) or not os.path.isfile(path):
                    raise BridgeError("exc", "'%s' could not be found." % path)
                return self.keep(Workbook(self.load(file_url(path))))
            if member == "Count" and kind == "get":
                return ("i", len(self.books()))
        elif isinstance(obj, Workbook):
            doc = obj.doc
            if member == "Worksheets" and kind == "get":
                index = arg("Index", 0)
                sheets = doc.getSheets()
                if not isinstance(index, int) or index < 1 or index > sheets.getCount():
                    raise BridgeError("exc", "Subscript out of range", 1)
                return self.keep(Worksheet(obj, sheets.getByIndex(index - 1)))
            if member == "Close":
                doc.close(True)
                for key, value in list(self.objects.items()):
                    if value is obj:
                        del self.objects[key]
                return ("e", "")
            if member == "ActiveChart" and kind == "get":
                shape = self.active_chart(obj)
                return ("e", "") if shape is None else self.keep(Chart(obj, shape))
            if member == "Saved" and kind == "get":
                return ("b", not doc.isModified())
            if member == "Saved" and kind == "put":
                doc.setModified(not bool(values[0]))
                return ("e", "")
            if member == "SaveAs":
                path = arg("FileName", 0)
                if not isinstance(path, str) or not path:
                    raise BridgeError("type", "", 1)
                media = [prop("FilterName", save_filter(path)), prop("Overwrite", True)]
                password = named.get("Password", "")
                if password:
                    media.append(prop("Password", password))
                try:
                    doc.storeAsURL(file_url(path), tuple(media))
                except Exception as e:
                    raise BridgeError("exc", "Cannot save '%s': %s" % (path, getattr(e, "Message", str(e))))
                return ("e", "")
            if member == "Save":
                if not doc.hasLocation():
                    raise BridgeError("exc", "The workbook has no file yet.")
                try:
                    doc.store()
                except Exception as e:
                    raise BridgeError("exc", "Cannot save: %s" % getattr(e, "Message", str(e)))
                return ("e", "")
        elif isinstance(obj, Worksheet):
            if member == "Range" and kind == "get":
                address = arg("Cell1", 0)
                try:
                    return self.keep(Range(obj.sheet.getCellRangeByName(str(address))))
                except Exception:
                    raise BridgeError("exc", "Method 'Range' failed", 1)
        elif isinstance(obj, Range):
            if member == "Value" and kind == "put":
                value = values[0]
                for row in range(obj.cells.getRows().getCount()):
                    for column in range(obj.cells.getColumns().getCount()):
                        cell = obj.cells.getCellByPosition(column, row)
                        if isinstance(value, str):
                            cell.setString(value)
                        else:
                            cell.setValue(float(value))
                return ("e", "")
        elif isinstance(obj, Chart):
            if member == "CopyPicture":
                return self.copy_picture(obj)
        raise BridgeError("member")

    def serve(self):
        for line in sys.stdin:
            fields = [unescape(f) for f in line.rstrip("\n").split("\t")]
            answer = ["ERR", "exc", "0", "Bad request"]
            try:
                if fields[0] == "RELEASE" and len(fields) == 2:
                    self.objects.pop(int(fields[1]), None)
                    answer = ["OK", "e", ""]
                elif fields[0] == "CALL" and len(fields) >= 5:
                    count = int(fields[4])
                    if len(fields) != 5 + 3 * count:
                        raise BridgeError("count")
                    args = []
                    for i in range(count):
                        name, kind, raw = fields[5 + 3 * i:8 + 3 * i]
                        if kind == "i":
                            value = int(raw)
                        elif kind == "b":
                            value = raw != "0"
                        elif kind == "s":
                            value = raw
                        elif kind == "o":
                            value = self.objects.get(int(raw))
                        else:
                            raise BridgeError("type", "", i + 1)
                        args.append((name, value))
                    kind, value = self.call(int(fields[1]), fields[2], fields[3], args)
                    if kind == "b":
                        value = 1 if value else 0
                    answer = ["OK", kind, str(value)]
            except BridgeError as e:
                answer = ["ERR", e.code, str(e.argument), e.description]
            except Exception as e:
                answer = ["ERR", "exc", "0", getattr(e, "Message", "") or str(e)]
            reply(answer)
            if self.quit:
                return


def main():
    program, profile, pipe, pictures, headless, seconds = sys.argv[1:7]
    headless = headless == "1"
    started = start_office(program, profile, pipe, seconds, headless)
    if started is None:
        return 4
    office, ctx = started
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    reply(["READY"])
    bridge = Bridge(desktop, ctx, pictures, headless)
    bridge.serve()
    end_office(desktop, office, not bridge.quit)
    return 0


if __name__ == "__main__":
    sys.exit(main())
