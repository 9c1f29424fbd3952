"""Saves packages that were made without the toolkit, and judges them with other tools."""

import io
import os
import resource
import shutil
import signal
import subprocess
import struct
import sys
import tempfile
import unittest
import zipfile
import zlib
from pathlib import Path
from xml.etree import ElementTree

PROBE = sys.argv.pop(1)
HEADER = b"(KWX V06.00)"
PAGE, GLOBAL = "example.meridax.kwx.page", "example.meridax.kwx.global"
MARKUPS = "markup object definition"


def definition(label):
    return (
        '<?xml version="1.0"?>\n<PageObjectDefinition><Instances>'
        '<Instance id="a&quot;é" object="O" nodes="1 2 3"><Properties id="P">'
        f'<Property name="Label" value="{label}"/><Property name="Status" value="Open (New)"/>'
        '<Property name="Author" value="Zoë"/><Property name="Remark" value="old"/>'
        "</Properties></Instance></Instances></PageObjectDefinition>"
    ).encode()


def listing(resources):
    """`resources` are (role, href, bytes) or (role, href, bytes, mime)."""
    return "".join(
        f'<Resource role="{role}" mime="{(*mime, "m")[0]}" href="{href}"/>'
        for role, href, _, *mime in resources
    )


class Package:
    def __init__(self):
        self.entries, self.sections, self.dependencies = {}, "", ""

    def section(self, kind, name, resources):
        """`resources` are (role, href, bytes)."""
        self.entries.update({href: data for _, href, data, *_ in resources})
        toc = listing(resources)
        self.sections += (
            f'<Section type="{kind}" name="{name}"><Source href="C:\\plans\\a.zrg" objectId="S"/>'
            f"<Toc>{toc}</Toc></Section>"
        )
        return self

    def page(self, name, order, resources=None, descriptor="descriptor.xml", unlisted=(), **xml):
        """`xml` may give the `paper`'s attributes and those of a `graphic` resource."""
        resources = resources or [
            ("thumbnail", f"{name}\\t.png", f"picture of {name}".encode()),
            (MARKUPS, f"{name}\\m.xml", definition(name)),
        ]
        paper = xml.get("paper", 'units="mm" width="215.9" height="279.4"')
        graphic = ""
        if "graphic" in xml:
            href = f"{name}\\g.g2d"
            self.entries[href] = b"(G2D V06.00)(EndOfKWX)"
            graphic = f'<GraphicResource role="graphics" mime="m" href="{href}" {xml["graphic"]}/>'
        page = (
            f'<Page version="1.0" name="{name.title()}" plotOrder="{order}" color="1 2 3">'
            f"<Paper {paper}/><Resources>{graphic}{listing(resources)}</Resources></Page>"
        )
        own = ("descriptor", f"{name}\\{descriptor}", page.encode())
        return self.section(PAGE, name, [*resources, *unlisted, own])

    def all_entries(self):
        manifest = (
            '<Manifest version="6.0" objectId="M"><Interfaces>'
            '<Interface objectId="I" name="n" href="h"/></Interfaces>'
            '<Properties><Property name="Client" value="A&amp;B"/></Properties>'
            f"<Sections>{self.sections}</Sections>{self.dependencies}</Manifest>"
        )
        return {**self.entries, "manifest.xml": manifest.encode()}

    def bytes(self, stored=None):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as writer:
            for name, data in self.all_entries().items():
                writer.writestr(name, data, 0 if name == stored else zipfile.ZIP_DEFLATED)
        return HEADER + archive.getvalue()

    def aes_bytes(self, marked):
        """Lays the entries `marked` out as AES encryption does: flag bit 0, method 99 and the
        extra field 0x9901, which names the true method. Their data are a shape, not a cipher:
        the marks alone must tell."""
        archive, directory = bytearray(), bytearray()
        for name, data in self.all_entries().items():
            packer = zlib.compressobj(wbits=-15)
            stored = packer.compress(data) + packer.flush()
            flag, method, crc, extra = 0, 8, zlib.crc32(data), b""
            if name in marked:
                flag, method, crc = 1, 99, 0
                extra = struct.pack("<HHH2sBH", 0x9901, 7, 2, b"AE", 3, 8)
                stored = bytes(18) + stored + bytes(10)
            fields = struct.pack(
                "<HHHHHIIIHH", 20, flag, method, 0, 0x21, crc, len(stored), len(data),
                len(name), len(extra),
            )
            directory += struct.pack("<IH", 0x02014B50, 20) + fields
            directory += struct.pack("<HHHII", 0, 0, 0, 0, len(archive))
            directory += name.encode() + extra
            archive += struct.pack("<I", 0x04034B50) + fields + name.encode() + extra + stored
        end = struct.pack(
            "<IHHHHIIH", 0x06054B50, 0, 0, len(self.all_entries()), len(self.all_entries()),
            len(directory), len(archive), 0,
        )
        return HEADER + archive + directory + end

    def write_with_large_entry(self, path, name, head, padding, count, tail):
        """Writes the package with entry `name` as `head`, `count` times `padding` and `tail`,
        never held whole."""
        with open(path, "wb") as file:
            file.write(HEADER)
            with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED) as writer:
                for entry, data in self.all_entries().items():
                    if entry != name:
                        writer.writestr(entry, data)
                        continue
                    with writer.open(entry, "w") as large:
                        large.write(head)
                        for _ in range(count):
                            large.write(padding)
                        large.write(tail)

    def encrypted_bytes(self, folder, password):
        for name, data in self.all_entries().items():
            (folder / name).write_bytes(data)
        # Written to a pipe, zip deflates even what does not shrink.
        command = ["zip", "-q", "-P", password, "-", *self.all_entries()]
        return HEADER + subprocess.check_output(command, cwd=folder)


def usual_package():
    package = Package().section(GLOBAL, "g", [("descriptor", "g\\descriptor.xml", b"<Global/>")])
    package.page("two", 2).section("example.other", "o", [("metadata", "o\\data", b"data" * 999)])
    return package.page("one", 1)


def attributes(element):
    return {name.split("}")[-1]: value for name, value in element.attrib.items()}


def all_of(document, name):
    return [attributes(each) for each in ElementTree.fromstring(document).findall(f".//{{*}}{name}")]


class Probe(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.path = Path(self.enterContext(tempfile.TemporaryDirectory())) / "révision.kwx"

    def probe(self, command, *arguments, status=0, **options):
        words = [PROBE, command, self.path, *map(str, arguments)]
        done = subprocess.run(words, capture_output=True, text=True, **options)
        self.assertEqual(done.returncode, status, done.stderr)
        return done.stderr if status else done.stdout

    def peak_megabytes(self, command, *arguments):
        """Runs the probe with its output thrown away; gives its peak memory and exit status."""
        quiet = [
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
        ]
        words = [PROBE, command, self.path, *map(str, arguments)]
        child = os.posix_spawn(PROBE, words, os.environ, file_actions=quiet)
        _, status, usage = os.wait4(child, 0)
        return usage.ru_maxrss / 1024, os.waitstatus_to_exitcode(status)

    def saved_entries(self, password=""):
        with zipfile.ZipFile(self.path) as reader:
            names = reader.namelist()
            self.assertEqual(len(names), len({name.lower() for name in names}))
            self.assertEqual({each.flag_bits & 1 for each in reader.infolist()}, {bool(password)})
            return {name: reader.read(name, password.encode()) for name in names}

    def test_a_save_changes_one_definition_and_keeps_the_rest(self):
        package = usual_package()
        for password in ("", "sécret"):
            with self.subTest(password=password):
                plain = not password
                data = package.bytes() if plain else package.encrypted_bytes(self.scratch, password)
                self.path.write_bytes(data)
                self.probe("set", 1, 0, 3, "--password", password)

                listed = self.probe("list", "--password", password)
                self.assertEqual(listed, "One\tone\t0\tZoë\nTwo\ttwo\t3\tZoë\n")
                self.assertTrue(self.path.read_bytes().startswith(HEADER))
                subprocess.run(["unzip", "-tqq", "-P", password, self.path], check=True)
                saved = self.saved_entries(password)
                self.assertEqual(saved.keys(), package.all_entries().keys())
                changed = {name for name, data in package.entries.items() if saved[name] != data}
                self.assertEqual(
                    changed, {"two\\m.xml", "two\\descriptor.xml", "one\\descriptor.xml"}
                )
                manifest = saved["manifest.xml"]
                order = [each["name"] for each in all_of(manifest, "Section")]
                self.assertEqual(order, ["two", "one", "g", "o"])
                self.assertIn({"name": "Client", "value": "A&B"}, all_of(manifest, "Property"))
                self.assertEqual(
                    all_of(saved["two\\m.xml"], "Instance"),
                    [{"id": 'a"é', "object": "__MarkupObject__", "nodes": "1 2 3"}],
                )

                self.probe("preview", 1, self.scratch / "out", "--password", password)
                self.assertEqual((self.scratch / "out").read_bytes(), b"picture of two")

    def test_a_large_entry_is_read_in_little_memory(self):
        megabyte, count = 1 << 20, 256
        declaration, body = definition("one").split(b"\n", 1)
        out = self.scratch / "out"
        size = len(b"PNG") + count * megabyte + len(b"end")
        cases = {
            "preview": ("one\\t.png", b"PNG", bytes(megabyte), b"end", ("preview", 0, out)),
            "extract": ("one\\t.png", b"PNG", bytes(megabyte), b"end", ("extract", "one\\t.png", out)),
            "definition": ("one\\m.xml", declaration, b" " * megabyte, body, ("list",)),
        }
        for why, (name, head, padding, tail, command) in cases.items():
            with self.subTest(why):
                # Measured against the same work on a small entry, since sanitizers take their own.
                package = Package().page("one", 1)
                package.write_with_large_entry(self.path, name, head, padding, 1, tail)
                floor, _ = self.peak_megabytes(*command)
                out.unlink(missing_ok=True)
                package.write_with_large_entry(self.path, name, head, padding, count, tail)
                peak, status = self.peak_megabytes(*command)
                self.assertLess(peak - floor, 64)
                if why == "preview":
                    # Larger than any thumbnail is: no picture, and no file that stands for one.
                    self.assertNotEqual(status, 0)
                    self.assertFalse(out.exists())
                    continue
                self.assertEqual(status, 0)
                if command[0] == "list":
                    self.assertEqual(self.probe("list"), "One\tone\t0\tZoë\n")
                else:
                    self.assertEqual(out.stat().st_size, size)
                    out.unlink()

    def test_a_sheet_list_or_drawing_state_is_read_in_memory_near_its_size(self):
        short_lines, long_line = b"a=b\n" * 1024, b"a=" + b"b" * 4093 + b"\n"
        sheet_list = ("sheet list", "g\\sheets.lsq", b"sheetType=0\n", "application/x-lsq")
        state = ("drawing state", "one\\state.txt", b"\\viewport\\handle=1\n", "application/x-zrg-state")
        cases = {
            "a sheet list of 25 million lines": (sheet_list, 25_000),
            "a drawing state of 256 MiB": (state, 64 * 1024),
            "a drawing state of a million lines": (state, 1000),
        }
        for why, ((role, name, head, mime), count) in cases.items():
            with self.subTest(why):
                package = Package().section(GLOBAL, "g", [(role, name, head, mime)])
                resources = [(MARKUPS, "one\\m.xml", definition("one"))]
                if role == "drawing state":
                    package = Package()
                    resources.append((role, name, head, mime))
                package.page("one", 1, resources)
                # Measured against as many bytes in long lines, since sanitizers take their own.
                package.write_with_large_entry(self.path, name, head, long_line, count, b"")
                floor, _ = self.peak_megabytes("list")
                package.write_with_large_entry(self.path, name, head, short_lines, count, b"")
                peak, status = self.peak_megabytes("list")
                self.assertEqual(status, 0)
                self.assertLess(peak - floor, 32)
                self.assertEqual(self.probe("list"), "One\tone\t0\tZoë\n")

    def test_a_save_loses_nothing_of_an_unusual_package(self):
        package = Package().section(PAGE, "bare", [("preview", "bare\\p", b"no descriptor")])
        resources = [
            (MARKUPS, "s\\first.xml", definition("hidden")),
            ("font", "a\\same.ttf", b"font a"),
            ("font", "b\\SAME.ttf", b"font b"),
            ("metadata", "c\\descriptor.xml", b"no descriptor either"),
            (MARKUPS, "s\\last.xml", definition("shown")),
        ]
        unlisted = [("metadata", "s\\note", b"note"), ("metadata", "s\\descriptor.xml", b"odd")]
        package.page("s", 1, resources, descriptor="page.xml", unlisted=unlisted)
        package.section(GLOBAL, "g", [("metadata", *resources[-1][1:])])
        package.section("x", "x", [("descriptor", f"x\\{n}", n.encode()) for n in ("one", "two")])
        package.entries.update({"stray.txt": b"in no section", "s\\same.ttf": b"nor this"})
        package.dependencies = (
            '<Dependencies sectionIndex="2"><Dependency sectionIndex="1"/></Dependencies>'
        )
        self.path.write_bytes(package.bytes())
        self.probe("set", 0, 0, 1)
        self.probe("set", 0, 0, 2)

        self.assertEqual(self.probe("list"), "S\tshown\t2\tZoë\n")
        saved = self.saved_entries()
        del package.entries["s\\page.xml"]
        self.assertLessEqual(set(package.entries.values()), set(saved.values()))
        page = saved["s\\descriptor.xml"]
        kept = [saved[each["href"]] for each in all_of(page, "Resource")]
        self.assertEqual(kept[:-1], [data for _, _, data in resources[:-1]])
        root = ElementTree.fromstring(page)
        self.assertEqual((root.get("color"), root.get("version")), ("1 2 3", "1.2"))
        self.assertEqual(float(all_of(page, "Paper")[0]["width"]), 215.9)
        manifest = saved["manifest.xml"]
        listed = {each["href"] for each in all_of(manifest, "Resource")}
        self.assertEqual(
            saved.keys() - listed, {"manifest.xml", "stray.txt", "s\\same.ttf", "x\\two~"}
        )
        order = [each["name"] for each in all_of(manifest, "Section")]
        self.assertEqual(order, ["s", "bare", "g", "x"])
        self.assertEqual(all_of(manifest, "Dependencies"), [{"sectionIndex": "1"}])
        self.assertEqual(all_of(manifest, "Dependency"), [{"sectionIndex": "2"}])

    def test_a_save_keeps_each_value_as_xml_reads_it(self):
        """Each page holds one case: what a peer wrote, and the attributes of the saved element
        (None: it is left out), as a strict XML reader reads them."""
        square = 'units="mm" width="10" height="10"'
        identity = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"
        cases = [
            ("paper", f'{square} color="255\t0&#9;0" clip="0&#xD;&#xA;0\n100 50 "',
             {"color": "255 0 0", "clip": "0 0 100 50"}),
            ("paper", 'show=" false " units="mm" width=" 420 " height="297&#xA;"',
             {"show": "false", "width": "420", "height": "297"}),
            ("paper", f'{square} color="010 +20 0.3e2" clip="0 0 1e0 2.0"',
             {"color": "10 20 30", "clip": "0 0 1 2"}),
            ("paper", f'{square} color="2.5 0 0" clip="0 0 1 2x"', {"color": "255 255 255"}),
            ("paper", f'{square} color="0x10 1e10 2147483648"', {"color": "255 255 255"}),
            ("paper", 'units="mm" width="420x" height="10"', None),
            ("paper", 'units="mm" width="inf" height="10"', None),
            ("paper", 'units="MM" width="420" height="297"', {"units": "mm", "width": "420"}),
            ("paper", 'units=" In " width="17" height="11"', {"units": "in", "width": "17"}),
            ("paper", 'units="cm" width="42" height="29.7"', {"units": "cm", "width": "42"}),
            ("graphic", 'transform="0.5\t0 0 0 0&#9;0.5 0 0 0 0 1 0 0 0 0 1"',
             {"transform": "0.5 0 0 0 0 0.5" + identity[11:]}),
            ("graphic", 'transform="2&#xD;&#xA;0 0 0&#xA;0 1 0 0 0 0 1 0 0 0 0 1"',
             {"transform": "2" + identity[1:]}),
            ("graphic", 'zOrder="2.0" effectiveResolution=" 3e2 "',
             {"zOrder": "2", "effectiveResolution": "300"}),
            ("graphic", 'zOrder="7.5" effectiveResolution="3x"', {"transform": identity}),
            ("graphic", 'orientation=" decoupled&#9;"', {"orientation": "decoupled"}),
        ]
        package = Package()
        for number, (element, written, _) in enumerate(cases, 1):
            package.page(f"p{number}", f" {number}&#9;", **{element: written})
        remark = b'<Property name="Remark" value="only remark has text"/>'
        remark += b'<Property name="Status" value=" Done&#xA;"/>'
        twice = definition("p1").replace(b"</Instances>", b"".join([
            b'<Instance id="b" object="O" nodes="4"><Properties id="Q">', remark,
            b'<Property name="History" value=""/></Properties></Instance></Instances>']))
        package.entries["p1\\m.xml"] = twice
        package.dependencies = (
            '<Dependencies sectionIndex=" 2 "><Dependency sectionIndex="1.0"/>'
            '<Dependency sectionIndex="2.5"/></Dependencies>'
        )
        self.path.write_bytes(package.bytes())
        self.probe("set", 0, 0, 3)

        saved = self.saved_entries()
        pages = [saved[f"p{number}\\descriptor.xml"] for number in range(1, len(cases) + 1)]
        with self.subTest("plot orders"):
            orders = [ElementTree.fromstring(page).get("plotOrder") for page in pages]
            self.assertEqual(orders, [str(number) for number in range(1, len(cases) + 1)])
        for page, (element, written, expected) in zip(pages, cases):
            with self.subTest(written):
                found = all_of(page, "Paper" if element == "paper" else "GraphicResource")
                if expected is None:
                    self.assertEqual(found, [])
                    continue
                kept = {name: found[0].get(name) for name in expected}
                self.assertEqual(kept, expected)
        with self.subTest("an empty alias, a status in white space"):
            properties = all_of(saved["p1\\m.xml"], "Property")
            values = [each["value"] for each in properties if each["name"] in ("History", "Status")]
            self.assertEqual(values[2:], ["only remark has text", "Done"])
        with self.subTest("section indexes"):
            manifest = saved["manifest.xml"]
            self.assertEqual(all_of(manifest, "Dependencies"), [{"sectionIndex": "2"}])
            self.assertEqual(all_of(manifest, "Dependency"), [{"sectionIndex": "1"}])

    def test_a_save_keeps_what_each_untouched_value_means(self):
        """One markup is changed; the others, the pages and the manifest keep what a strict XML
        reader reads in them."""
        def markup(name, *properties):
            listed = "".join(f'<Property name="{key}" value="{value}"/>' for key, value in properties)
            return (f'<Instance id="{name}" object="O" nodes="1"><Properties id="{name}">'
                    f'<Property name="Label" value="{name}"/>{listed}</Properties></Instance>')

        time = "2006-11-28T09:12:40.000"
        markups = [
            markup("changed"),
            markup("blank", ("Remark", "seen"), ("History", "   ")),
            markup("line end", ("History", "seen"), ("Remark", "&#x0D;&#x0A;")),
            markup("no time", ("CreateDate", time), ("Created", " ")),
            markup("tab", ("Status", "For\tReview")),
        ]
        document = f"<PageObjectDefinition><Instances>{''.join(markups)}</Instances>"
        transform = "0.01 2.55E2 0 0 0 1e-310 0 0 0 0 1000e-310 0 0 0 0 4.9406564584124654e-324"
        graphic = f'creationTime=" {time} " modificationTime="&#9;{time}Z\n" transform="{transform}"'
        package = Package()
        package.sections = '<Section type="x" name="empty"><Source href="e"/><Toc/></Section>'
        package.section(GLOBAL, "g", [("descriptor", "g\\descriptor.xml", b"<Global/>")])
        package.page("a", 1, graphic=graphic)
        package.page("b", 2).page("c", 3)
        package.entries["a\\m.xml"] = (document + "</PageObjectDefinition>").encode()
        colors = {"a": "1\t2\n3", "b": "1 2 3 4", "c": "99999999999 0 0"}
        for name, color in colors.items():
            page = package.entries[f"{name}\\descriptor.xml"].decode()
            package.entries[f"{name}\\descriptor.xml"] = page.replace('"1 2 3"', f'"{color}"', 1).encode()
        # Counted in the document: empty 1, g 2, a 3, b 4, c 5.
        package.dependencies = (
            '<Dependencies sectionIndex="3"><Dependency sectionIndex="2"/></Dependencies>'
            '<Dependencies sectionIndex="5"><Dependency sectionIndex="1"/>'
            '<Dependency sectionIndex="4"/></Dependencies>'
            '<Dependencies sectionIndex="1"><Dependency sectionIndex="2"/></Dependencies>'
        )
        self.path.write_bytes(package.bytes())
        self.probe("set", 0, 0, 3)

        saved = self.saved_entries()
        with self.subTest("markups"):
            values = {}
            for instance in ElementTree.fromstring(saved["a\\m.xml"]).findall(".//{*}Instance"):
                pairs = [attributes(each) for each in instance.findall(".//{*}Property")]
                values[instance.get("id")] = {each["name"]: each["value"] for each in pairs}
            self.assertEqual(values["blank"]["History"], "seen")
            self.assertEqual(values["line end"]["History"], "seen")
            self.assertEqual(values["no time"]["Created"], time)
            self.assertEqual(values["tab"]["Status"], "For Review")
        with self.subTest("page colours"):
            found = {name: ElementTree.fromstring(saved[f"{name}\\descriptor.xml"]).get("color")
                     for name in colors}
            self.assertEqual(found, {"a": "1 2 3", "b": "128 128 128", "c": "128 128 128"})
        with self.subTest("times and numbers"):
            resource = all_of(saved["a\\descriptor.xml"], "GraphicResource")[0]
            self.assertEqual((resource["creationTime"], resource["modificationTime"]),
                             (time, time + "Z"))
            numbers = [float(each) for each in resource["transform"].split(" ")]
            self.assertEqual(numbers, [float(each) for each in transform.split(" ")])
        with self.subTest("dependencies"):
            manifest = ElementTree.fromstring(saved["manifest.xml"])
            names = [each.get("name") for each in manifest.findall(".//{*}Section")]
            index = "{KWX-Manifest:6.0}sectionIndex"
            named = [(names[int(each.get(index)) - 1],
                      [names[int(needed.get(index)) - 1] for needed in each])
                     for each in manifest.findall(".//{*}Dependencies")]
            self.assertEqual(sorted(named), [("a", ["g"]), ("c", ["b"])])

    def test_a_version_that_is_no_number_is_never_saved_as_an_older_one(self):
        for where, written in [("manifest", "v7"), ("manifest", "&#xA0;7.0"),
                               ("page", "&#xFF12;.0"), ("page", "&#xA0;2.0")]:
            with self.subTest(where=where, version=written):
                package = usual_package()
                entries = package.all_entries()
                name, old = ("manifest.xml", "6.0") if where == "manifest" else ("one\\descriptor.xml", "1.0")
                entries[name] = entries[name].replace(f'version="{old}"'.encode(),
                                                      f'version="{written}"'.encode(), 1)
                package.all_entries = lambda: entries
                data = package.bytes()
                self.path.write_bytes(data)
                self.probe("set", 0, 0, 3, status=1)
                self.assertEqual(self.path.read_bytes(), data)

    def test_an_entry_that_pages_share_is_saved_once(self):
        shared = [("font", "f\\a.ttf", b"font"), (MARKUPS, "f\\m.xml", definition("m"))]
        self.path.write_bytes(Package().page("a", 1, shared).page("b", 2, shared).bytes())
        self.probe("set", 1, 0, 3)
        self.probe("set", 0, 0, 2)

        self.assertEqual(self.probe("list"), "A\tm\t2\tZoë\nB\tm\t3\tZoë\n")
        saved = self.saved_entries()
        self.assertEqual(list(saved.values()).count(b"font"), 1)
        for page in "ab":
            font = all_of(saved[f"{page}\\descriptor.xml"], "Resource")[0]
            self.assertEqual((saved[font["href"]], font["size"]), (b"font", "4"))

    def test_a_save_that_cannot_be_whole_changes_nothing(self):
        def without(name):
            package = usual_package()
            del package.entries[name]
            return package.bytes()

        def with_wrong_checksum(name):
            data = usual_package().bytes()
            checksum = zipfile.ZipFile(io.BytesIO(data)).getinfo(name).CRC.to_bytes(4, "little")
            return data.replace(checksum, b"\0\0\0\0")

        def fill_the_disk():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (2000, 2000))

        twins = usual_package().page("ONE", 3)
        namesakes = usual_package().section("x", "one", [("metadata", "x\\y", b"y")])
        respelled = usual_package()
        respelled.entries["O/DATA"] = b"another file to other tools"
        sourceless = usual_package()
        sourceless.sections = sourceless.sections.replace('name="two"><Source', 'name="two"><X')
        cases = {
            "a page's entry is missing": (without("one\\t.png"), None),
            "another section's entry is missing": (without("o\\data"), None),
            "an entry is damaged": (with_wrong_checksum("o\\data"), None),
            "two sections have one name": (twins.bytes(), None),
            "a page and another section have one name": (namesakes.bytes(), None),
            "two entries differ only in spelling": (respelled.bytes(), None),
            "a section cannot be read": (sourceless.bytes(), None),
            "the disk is full": (usual_package().bytes(), fill_the_disk),
        }
        for why, (data, prepare) in cases.items():
            with self.subTest(why):
                self.path.write_bytes(data)
                self.assertIn("alert 7: ", self.probe("set", 0, 0, 3, status=1, preexec_fn=prepare))
                self.assertEqual(self.path.read_bytes(), data)
                self.assertEqual(list(self.path.parent.iterdir()), [self.path])

    def test_a_sound_package_in_a_form_that_is_not_read_is_said_to_be_one(self):
        many = usual_package()
        many.entries.update({f"x\\{i}": b"" for i in range(0x10000)})
        stored, too_large = "stored without compression", "larger than this program reads"
        encryption = "an encryption that this program does not read"
        opens = {
            "the manifest is stored": (usual_package().bytes(stored="manifest.xml"), stored, 1),
            "a page is stored": (usual_package().bytes(stored="two\\descriptor.xml"), stored, 0),
            "more than 65,535 entries": (many.bytes(), too_large, 1),
            "AES": (usual_package().aes_bytes(usual_package().all_entries()), encryption, 1),
        }
        for why, (data, reason, status) in opens.items():
            with self.subTest(why):
                self.path.write_bytes(data)
                words = [PROBE, "list", self.path, "--password", "right"]
                done = subprocess.run(words, capture_output=True, text=True)
                said = done.stderr
                self.assertEqual(done.returncode, status, said)
                self.assertIn("message: This package, or a part of it, could not be read", said)
                self.assertIn(reason, said)
                self.assertNotIn("alert", said)

        saves = {
            "a thumbnail is stored": (usual_package().bytes(stored="two\\t.png"), stored),
            "a thumbnail is AES-encrypted": (usual_package().aes_bytes({"two\\t.png"}), encryption),
        }
        for why, (data, reason) in saves.items():
            with self.subTest(why):
                self.path.write_bytes(data)
                said = self.probe("set", 0, 0, 3, status=1)
                self.assertIn("message: Your changes were not saved into this package", said)
                self.assertIn(reason, said)
                self.assertNotIn("alert", said)
                self.assertEqual(self.path.read_bytes(), data)
                self.assertEqual(list(self.path.parent.iterdir()), [self.path])

    def test_a_path_names_the_file_that_the_system_opens(self):
        """A backslash is part of a name, and ".." after a link leaves the link's target."""
        (self.scratch / "x").mkdir()
        (self.scratch / "real" / "sub").mkdir(parents=True)
        (self.scratch / "alias").symlink_to(self.scratch / "real" / "sub")
        (self.scratch / "link.kwx").symlink_to(self.scratch / "real" / "pkg.kwx")
        named, decoy = self.scratch / "x\\y.kwx", self.scratch / "x" / "y.kwx"
        data = usual_package().bytes()
        cases = {
            "x\\y.kwx": (named, decoy),
            "alias/../pkg.kwx": (self.scratch / "real" / "pkg.kwx", self.scratch / "pkg.kwx"),
            "link.kwx": (self.scratch / "real" / "pkg.kwx", self.scratch / "pkg.kwx"),
        }
        for given, (saved, untouched) in cases.items():
            with self.subTest(given):
                for each in (saved, untouched):
                    each.write_bytes(data)
                self.path = given
                self.probe("set", 1, 0, 3, cwd=self.scratch)
                self.assertEqual(untouched.read_bytes(), data)
                listed = self.probe("list", cwd=self.scratch)
                self.assertIn("One\tone\t0\tZoë\nTwo\ttwo\t3", listed)
                self.assertNotEqual(saved.read_bytes(), data)
        self.assertTrue((self.scratch / "link.kwx").is_symlink())
        decoy.unlink()
        self.assertIn("Two\ttwo\t3", self.probe("list", cwd=self.scratch))

    def test_a_job_that_was_not_done_is_a_failure(self):
        self.assertIn("alert 9: ", self.probe("list", status=1))
        self.path.write_bytes(usual_package().bytes())
        self.probe("set", 2, 0, 3, status=1)
        self.probe("set", 0, 0, 4, status=1)
        without_server = shutil.copy(PROBE, self.scratch)
        self.assertIn("alert 12: ", self.probe("list", status=1, executable=without_server))
        self.path.chmod(0o444)
        self.assertIn("alert 16: ", self.probe("set", 0, 0, 3, status=1))


unittest.main()
