# What the helper scripts of the office layer (deck_bridge.py, calc_bridge.py) share: the escaping
# of their tab-separated request and reply lines, UNO property values and file URLs, and starting
# soffice with a private profile under bounds of memory and processor time and connecting to it.
# Written beside each helper in its session folder; imported once the helper knows the UNO bridge
# is there.
import os
import resource
import signal
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"t": "\t", "n": "\n", "r": "\r"}.get(n, n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(text):
    return (str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r"))


def reply(fields):
    sys.stdout.write("\t".join(escape(f) for f in fields) + "\n")
    sys.stdout.flush()


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def file_url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


def bound(name, default):
    """A bound from the environment (KV_OFFICE_MEMORY_MB, KV_OFFICE_CPU_SECONDS), else the default."""
    try:
        value = int(os.environ.get(name, ""))
    except ValueError:
        return default
    return value if value > 0 else default


# soffice's address space and processor time: past the first its allocations fail and it ends, past
# the second the system ends it.
MEMORY_MB = bound("KV_OFFICE_MEMORY_MB", 2048)
CPU_SECONDS = bound("KV_OFFICE_CPU_SECONDS", 600)


def set_bounds():
    memory = MEMORY_MB * 1024 * 1024
    resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    resource.setrlimit(resource.RLIMIT_CPU, (CPU_SECONDS, CPU_SECONDS + 5))


def office_ended(office):
    """Why soffice is no longer running, or None while it runs."""
    code = office.poll()
    if code is None:
        return None
    if code in (-signal.SIGXCPU, -signal.SIGKILL):
        return "LibreOffice passed its bound of %d seconds of processor time and was ended" % CPU_SECONDS
    return "LibreOffice ended (code %d), as it does when it passes its bound of %d MB of memory" % (code, MEMORY_MB)


def start_office(program, profile, pipe, seconds, headless):
    """soffice started and connected: (process, component context), or None after NOSTART."""
    args = [program, "-env:UserInstallation=" + file_url(profile), "--accept=pipe,name=%s;urp;" % pipe,
            "--norestore", "--nologo", "--nodefault", "--nolockcheck", "--nofirststartwizard"]
    if headless:
        args += ["--headless", "--invisible"]
    try:
        office = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, preexec_fn=set_bounds)
    except OSError:
        reply(["NOSTART"])
        return None
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + float(seconds)
    while True:
        try:
            return office, resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if office.poll() is not None or time.monotonic() > deadline:
                reply(["NOSTART"])
                office.kill()
                return None
            time.sleep(0.1)


def end_office(desktop, office, terminate=True):
    if terminate:
        try:
            desktop.terminate()
        except Exception:
            pass
    try:
        office.wait(timeout=20)
    except subprocess.TimeoutExpired:
        office.kill()
