#!/usr/bin/env python3
"""Reads the application manifest out of a Windows program (the RT_MANIFEST resource with
id 1 in its .rsrc section) and checks what it asks of Windows.

  pe_manifest.py PROGRAM.exe             the manifest must ask for GDI scaling
  pe_manifest.py --none PROGRAM.exe      the program must carry no manifest
"""
import struct
import sys
import xml.etree.ElementTree as ET

RT_MANIFEST = 24
NS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
NS_2017 = "http://schemas.microsoft.com/SMI/2017/WindowsSettings"


class BadProgram(Exception):
    pass


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def resource_section(data):
    """(bytes of the resource section, its RVA), or None when the program has none."""
    if len(data) < 0x40 or data[:2] != b"MZ":
        raise BadProgram("not a Windows program (no MZ header)")
    pe = u32(data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise BadProgram("no PE signature")
    coff = pe + 4
    sections, optional_size = u16(data, coff + 2), u16(data, coff + 16)
    optional = coff + 20
    magic = u16(data, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, resource_size = u32(data, directories + 16), u32(data, directories + 20)
    if resource_rva == 0 or resource_size == 0:
        return None
    table = optional + optional_size
    for i in range(sections):
        s = table + 40 * i
        virtual_size, rva = u32(data, s + 8), u32(data, s + 12)
        raw_size, raw = u32(data, s + 16), u32(data, s + 20)
        if rva <= resource_rva < rva + max(virtual_size, raw_size):
            start = raw + (resource_rva - rva)
            return data[start:start + resource_size], resource_rva
    raise BadProgram("the resource directory lies in no section")


def entries(rsrc, at):
    named, ids = u16(rsrc, at + 12), u16(rsrc, at + 14)
    for i in range(named + ids):
        e = at + 16 + 8 * i
        yield u32(rsrc, e), u32(rsrc, e + 4)


def child(rsrc, at, wanted_id):
    for name, offset in entries(rsrc, at):
        if not name & 0x80000000 and name == wanted_id:
            return offset
    return None


def manifest_of(path):
    with open(path, "rb") as f:
        data = f.read()
    found = resource_section(data)
    if found is None:
        return None
    rsrc, base = found
    types = child(rsrc, 0, RT_MANIFEST)
    if types is None or not types & 0x80000000:
        return None
    names = child(rsrc, types & 0x7FFFFFFF, 1)
    if names is None or not names & 0x80000000:
        return None
    languages = list(entries(rsrc, names & 0x7FFFFFFF))
    if not languages or languages[0][1] & 0x80000000:
        raise BadProgram("the manifest resource has no data entry")
    entry = languages[0][1]
    rva, size = u32(rsrc, entry), u32(rsrc, entry + 4)
    return rsrc[rva - base:rva - base + size]


def check(manifest):
    root = ET.fromstring(manifest)
    settings = {}
    for element in root.iter():
        if element.tag in ("{%s}dpiAware" % NS_2005, "{%s}gdiScaling" % NS_2017):
            settings[element.tag.split("}")[1]] = (element.text or "").strip().lower()
    problems = []
    if settings.get("gdiScaling") != "true":
        problems.append("no <gdiScaling>true</gdiScaling> in the 2017 WindowsSettings namespace")
    if settings.get("dpiAware", "false") != "false":
        problems.append("dpiAware is %r: Windows would not scale the program" % settings["dpiAware"])
    return problems


def main(argv):
    expect_none = argv[1:2] == ["--none"]
    paths = argv[2:] if expect_none else argv[1:]
    if len(paths) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        manifest = manifest_of(paths[0])
    except (BadProgram, struct.error) as e:
        print("%s: %s" % (paths[0], e), file=sys.stderr)
        return 1
    if expect_none:
        if manifest is not None:
            print("%s: carries a manifest, expected none" % paths[0], file=sys.stderr)
            return 1
        print("%s: no manifest, as expected" % paths[0])
        return 0
    if manifest is None:
        print("%s: no application manifest (RT_MANIFEST id 1)" % paths[0], file=sys.stderr)
        return 1
    problems = check(manifest)
    for p in problems:
        print("%s: %s" % (paths[0], p), file=sys.stderr)
    if not problems:
        print("%s: the manifest asks for GDI scaling" % paths[0])
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
