# Draws decks for the deck layer through LibreOffice's UNO bridge: starts soffice headless with a
# private profile once, then answers one request line at a time on stdin with one reply line on
# stdout, for as many decks as the session opens. Shapes are drawn alone (only the shape, on a
# transparent background); slides are drawn whole and opaque.
#
# Requests (fields separated by tabs; \, tab and line ends escaped as \\, \t, \n, \r):
#   OPEN <deck>                      loads the deck read-only and hidden (closing the last one)
#   STORE <file>                     the open deck saved as .pptx
#   SHAPE <where> <slide> <name> <x> <y> <w> <h> <pixel width> <pixel height> <png>
#        where: slide (the slide's own shapes) or master (the master page the slide shows);
#        x, y, w, h in 1/100 mm pick the shape with that name nearest to that box
#   SLIDE <slide> <pixel width> <pixel height> <png>
#   CLOSE                            closes the open deck
# Reply: OK, or ERR <description>. Before the first request: READY, NOUNO or NOSTART.
# argv: soffice program, profile folder, pipe name, seconds.
import os
import sys

try:
    import uno
except ImportError:
    sys.stdout.write("NOUNO\n")
    sys.stdout.flush()
    sys.exit(3)

from office_bridge import end_office, file_url, office_ended, prop, reply, start_office, unescape

# A shape found by its box alone lies within this distance (1/100 mm, summed over the four sides).
NEAR_ENOUGH = 300


class Failure(Exception):
    pass


class Drawing:
    def __init__(self, desktop, ctx, office):
        self.desktop = desktop
        self.ctx = ctx
        self.office = office
        self.doc = None
        self.pages = {}
        self.exporter = None

    def close(self):
        self.pages = {}
        if self.doc is not None:
            try:
                self.doc.close(True)
            except Exception:
                pass
            self.doc = None

    def open(self, path):
        self.close()
        if not os.path.isfile(path):
            raise Failure("the deck cannot be found")
        doc = self.desktop.loadComponentFromURL(file_url(path), "_blank", 0, (
            prop("Hidden", True), prop("ReadOnly", True), prop("MacroExecutionMode", 0)))
        if doc is None or not hasattr(doc, "DrawPages"):
            if doc is not None:
                doc.close(True)
            raise Failure("LibreOffice does not read it as a presentation")
        self.doc = doc

    def page(self, slide):
        if self.doc is None:
            raise Failure("no deck is open")
        pages = self.doc.DrawPages
        if slide < 1 or slide > pages.Count:
            raise Failure("the deck has no slide %d" % slide)
        return pages.getByIndex(slide - 1)

    def export(self, source, width, height, png, translucent):
        if width < 1 or height < 1 or width > 8000 or height > 8000:
            raise Failure("the picture's size is out of range")
        if self.exporter is None:
            self.exporter = self.ctx.ServiceManager.createInstanceWithContext(
                "com.sun.star.drawing.GraphicExportFilter", self.ctx)
        exporter = self.exporter
        exporter.setSourceDocument(source)
        data = uno.Any("[]com.sun.star.beans.PropertyValue", (
            prop("PixelWidth", width), prop("PixelHeight", height), prop("Translucent", 1 if translucent else 0)))
        uno.invoke(exporter, "filter", ((prop("URL", file_url(png)), prop("MediaType", "image/png"),
                                         prop("FilterData", data)),))
        if not os.path.isfile(png):
            raise Failure("LibreOffice wrote no picture")

    def listed(self, where, slide):
        """The shapes of a page with their names and boxes, read once per page."""
        key = (where, slide)
        if key not in self.pages:
            page = self.page(slide)
            if where == "master":
                page = page.MasterPage
            shapes = []
            for i in range(page.Count):
                shape = page.getByIndex(i)
                p = shape.Position
                s = shape.Size
                shapes.append((shape.Name, (p.X, p.Y, s.Width, s.Height), shape))
            self.pages[key] = shapes
        return self.pages[key]

    def find(self, shapes, name, box):
        best = None
        best_key = None
        for shape_name, b, shape in shapes:
            score = sum(abs(b[i] - box[i]) for i in range(4))
            named = name != "" and shape_name == name
            if not named and score > NEAR_ENOUGH:
                continue
            key = (0 if named else 1, score)
            if best_key is None or key < best_key:
                best, best_key = shape, key
        if best is None:
            raise Failure("the shape is not on its slide in LibreOffice's reading")
        return best

    def shape(self, where, slide, name, box, width, height, png):
        self.export(self.find(self.listed(where, slide), name, box), width, height, png, True)

    def store(self, path):
        if self.doc is None:
            raise Failure("no deck is open")
        self.doc.storeToURL(file_url(path), (prop("FilterName", "Impress MS PowerPoint 2007 XML"),))

    def serve(self):
        for line in sys.stdin:
            fields = [unescape(f) for f in line.rstrip("\n").split("\t")]
            answer = ["ERR", "the request cannot be read"]
            ended = office_ended(self.office)
            if ended is not None:
                # Every request after LibreOffice ended says why.
                reply(["ERR", ended])
                continue
            try:
                if fields[0] == "OPEN" and len(fields) == 2:
                    self.open(fields[1])
                    answer = ["OK"]
                elif fields[0] == "STORE" and len(fields) == 2:
                    self.store(fields[1])
                    answer = ["OK"]
                elif fields[0] == "SHAPE" and len(fields) == 11:
                    box = [int(v) for v in fields[4:8]]
                    self.shape(fields[1], int(fields[2]), fields[3], box, int(fields[8]), int(fields[9]), fields[10])
                    answer = ["OK"]
                elif fields[0] == "SLIDE" and len(fields) == 5:
                    self.export(self.page(int(fields[1])), int(fields[2]), int(fields[3]), fields[4], False)
                    answer = ["OK"]
                elif fields[0] == "CLOSE" and len(fields) == 1:
                    self.close()
                    answer = ["OK"]
            except Failure as e:
                answer = ["ERR", str(e)]
            except Exception as e:
                answer = ["ERR", office_ended(self.office) or getattr(e, "Message", "") or str(e) or type(e).__name__]
            reply(answer)
        if office_ended(self.office) is None:
            self.close()


def main():
    program, profile, pipe, seconds = sys.argv[1:5]
    started = start_office(program, profile, pipe, seconds, True)
    if started is None:
        return 4
    office, ctx = started
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    reply(["READY"])
    drawing = Drawing(desktop, ctx, office)
    drawing.serve()
    end_office(desktop, office, office_ended(office) is None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
