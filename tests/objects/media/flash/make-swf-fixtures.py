#!/usr/bin/env python3
"""Writes the Flash header fixtures into the folder given: movie-fws.swf and movie-cws.swf, both
550 x 400 pixels (Xmax 11000, Ymax 8000 twips, 15-bit fields), and movie-truncated.swf, whose
header ends inside the frame rectangle."""
import struct
import sys
import zlib
from pathlib import Path


def rect(xmin: int, xmax: int, ymin: int, ymax: int, bits: int) -> bytes:
    value = bits
    count = 5
    for v in (xmin, xmax, ymin, ymax):
        value = (value << bits) | v
        count += bits
    pad = (8 - count % 8) % 8
    value <<= pad
    return value.to_bytes((count + pad) // 8, "big")


def body() -> bytes:
    # frame size, frame rate 24.0, one frame, then an End tag
    return rect(0, 11000, 0, 8000, 15) + struct.pack("<HH", 24 << 8, 1) + b"\x00\x00"


def main() -> None:
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    data = body()
    length = 8 + len(data)
    (folder / "movie-fws.swf").write_bytes(b"FWS" + bytes([8]) + struct.pack("<I", length) + data)
    (folder / "movie-cws.swf").write_bytes(b"CWS" + bytes([8]) + struct.pack("<I", length) + zlib.compress(data))
    (folder / "movie-truncated.swf").write_bytes(b"FWS" + bytes([8]) + struct.pack("<I", length) + data[:5])


if __name__ == "__main__":
    main()
