#!/usr/bin/env python3
"""Writes the media fixtures into the folder given: clip.webm (320x240 colour bars made by
GStreamer's videotestsrc) and page.pdf (one 200x100 pt page, its left half blue)."""
import subprocess
import sys
from pathlib import Path


def write_pdf(path: Path) -> None:
    content = b"0 0 1 rg 0 0 100 100 re f\n"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Resources << >> >>",
        b"<< /Length %d >>\nstream\n" % len(content) + content + b"endstream",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    path.write_bytes(bytes(out))


def write_webm(path: Path) -> None:
    subprocess.run(
        ["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=10", "pattern=smpte", "!",
         "video/x-raw,width=320,height=240,framerate=10/1", "!", "vp8enc", "!", "webmmux", "!",
         "filesink", "location=" + str(path)],
        check=True)


def main() -> None:
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write_pdf(folder / "page.pdf")
    write_webm(folder / "clip.webm")


if __name__ == "__main__":
    main()
