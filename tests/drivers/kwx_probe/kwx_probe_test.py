"""Proves the package toolkit against unzip, zip, xmllint and Python's zipfile."""

import io
import os
import random
import resource
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

PROBE = sys.argv.pop(1)
HEADER = b"(KWX V06.00)"
PASSWORDS = ("", "sécret")
NOISE = random.Random(1).randbytes(200_000)
TEXT = b"".join(b"line %d\n" % number for number in range(40_000))

PAGE_TYPE = "example.meridax.kwx.page"
SECTIONS = {
    "eFolioGlobal": ("example.meridax.kwx.global", {}),
    "s": (PAGE_TYPE, {"s\\thumb_png.png": NOISE, "s\\a.png.png": b"", "shared\\font": TEXT}),
    "Übersicht": (PAGE_TYPE, {"Übersicht/平面.g2d": TEXT, "shared\\font": TEXT}),
    "other": ("example.other", {"other\\data.bin": b"data"}),
}


def descriptor(name, kind, hrefs):
    if kind != PAGE_TYPE:
        return '<Global version="1.2"><Bookmark name="kept"/><Unknown/></Global>'
    resources = "".join(
        f'<GraphicResource role="preview" mime="m" href="{href}"'
        ' transform="0.1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"/>'
        for href in hrefs
    )
    # A prefix declared twice, which the toolkit reads but must not write back.
    return (
        f'<Page xmlns:r="review" xmlns:r="review" version="1.2" name="{name}"'
        f' plotOrder="{len(hrefs) / 2}">'
        f'<Paper units="mm" width="215.9" height="279.4"/><Resources>{resources}</Resources></Page>'
    )


def source_entries():
    """Two pages, a global section and one of an unknown type, written without the toolkit."""
    entries = {}
    sections = ""
    for name, (kind, resources) in SECTIONS.items():
        entries.update(resources)
        entries[f"{name}\\descriptor.xml"] = descriptor(name, kind, resources).encode()
        toc = "".join(f'<Resource role="preview" mime="m" href="{href}"/>' for href in resources)
        sections += (
            f'<Section type="{kind}" name="{name}"><Source href="drawing"/><Toc>{toc}'
            f'<Resource role="descriptor" mime="text/xml" href="{name}\\descriptor.xml"/>'
            "</Toc></Section>"
        )
    entries["manifest.xml"] = (
        '<Manifest version="6.0" objectId="M"><Interfaces><Interface objectId="I" name="n" href="h"/>'
        '</Interfaces><Properties><Property name="Client" value="A&amp;B"/></Properties>'
        f"<Sections>{sections}</Sections></Manifest>"
    ).encode()
    return entries


def python_package(entries):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as writer:
        for name, data in entries.items():
            writer.writestr(name, data)
    return HEADER + archive.getvalue()


def streamed_package(path, name, chunk, count):
    """A package with one entry of `count` times `chunk`, never held whole."""
    with open(path, "wb") as file:
        file.write(HEADER)
        with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED) as writer:
            with writer.open(name, "w") as entry:
                for _ in range(count):
                    entry.write(chunk)
    return path


def read_with_python(path, password):
    with zipfile.ZipFile(path, metadata_encoding="utf-8") as reader:
        return [(name, reader.read(name, password.encode())) for name in reader.namelist()]


class Probe(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, data):
        (self.folder / name).write_bytes(data)
        return self.folder / name

    def run_tool(self, *command, status=0, **options):
        done = subprocess.run(command, capture_output=True, cwd=self.folder, **options)
        self.assertEqual(done.returncode, status, done.stderr + done.stdout[:2000])
        return done.stderr if status else done.stdout

    def probe(self, *arguments, password="", **options):
        return self.run_tool(PROBE, *arguments, "--password", password, **options)

    def zip_package(self, entries, password):
        for name, data in entries.items():
            (self.folder / "files" / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / "files" / name).write_bytes(data)
        # Written to a pipe, zip deflates even what does not shrink.
        command = ["zip", "-q", *(["-P", password] if password else []), "-", *entries]
        return HEADER + subprocess.check_output(command, cwd=self.folder / "files")

    def test_reads_what_other_tools_write(self):
        entries = {"folder/text": TEXT, "noise": NOISE, "empty": b"", "😀": TEXT}
        packages = [(python_package(entries), "")]
        packages += [(self.zip_package(entries, password), password) for password in PASSWORDS]
        for number, (package, password) in enumerate(packages):
            path = self.write("in.kwx", package)
            for name, data in entries.items():
                with self.subTest(package=number, name=name):
                    self.assertEqual(self.probe("cat", path, name, password=password), data)

    def test_other_tools_accept_a_package_rewritten_twice(self):
        for password in PASSWORDS:
            with self.subTest(password=password):
                source = self.write("in.kwx", self.zip_package(source_entries(), password))
                self.probe("copy", source, "once.kwx", password=password)
                self.probe("copy", "once.kwx", "twice.kwx", password=password)
                pages = self.probe("pages", "twice.kwx", password=password)
                self.assertEqual(pages.decode(), "s\t1.5\t3\nÜbersicht\t1\t2\n")
                self.run_tool("unzip", "-t", "-P", password, "twice.kwx")
                self.check_entries(read_with_python(self.folder / "twice.kwx", password))

    def check_entries(self, written):
        expected = source_entries()
        self.assertCountEqual([name for name, _ in written], expected)
        self.assertEqual(written[-1][0], "manifest.xml")
        entries = dict(written)
        for name, data in entries.items():
            if name not in ("manifest.xml", "s\\descriptor.xml", "Übersicht\\descriptor.xml"):
                self.assertEqual(data, expected[name], name)
                continue
            self.run_tool("xmllint", "--noout", "-", input=data)
            for element in ElementTree.fromstring(data).iter():
                if element.tag.endswith("Resource"):
                    href = element.get("href") or element.get("{KWX-Manifest:6.0}href")
                    self.assertIn(href, entries)

        page = ElementTree.fromstring(entries["s\\descriptor.xml"])
        self.assertEqual(float(page.find("{*}Paper").get("width")), 215.9)
        self.assertEqual(float(page.find(".//{*}GraphicResource").get("transform").split()[0]), 0.1)
        manifest = ElementTree.fromstring(entries["manifest.xml"])
        self.assertEqual(manifest.find(".//{*}Property[@name='Client']").get("value"), "A&B")
        self.assertEqual([len(toc) for toc in manifest.findall(".//{*}Toc")], [1, 4, 3, 2])

    def peak_megabytes(self, *arguments):
        """Runs the probe with its output thrown away; gives its peak memory and what it said."""
        said = self.folder / "said"
        quiet = [
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, str(said), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
        ]
        child = os.posix_spawn(PROBE, [PROBE, *map(str, arguments)], os.environ, file_actions=quiet)
        _, status, usage = os.wait4(child, 0)
        return usage.ru_maxrss / 1024, os.waitstatus_to_exitcode(status), said.read_bytes()

    def test_reads_an_entry_of_any_size_in_little_memory(self):
        megabyte = 1 << 20
        cases = (
            ("zeros", bytes(megabyte), ("cat", "zeros"), 0, b""),
            ("manifest.xml", b" " * megabyte, ("pages",), 1, b"error -2\n"),
        )
        for name, chunk, command, status, said in cases:
            with self.subTest(name=name):
                package = streamed_package(self.folder / "large.kwx", name, chunk, 256)
                peak, returned, error = self.peak_megabytes(command[0], package, *command[1:])
                self.assertEqual((returned, error), (status, said))
                self.assertLess(peak, 64)

    def test_a_copy_that_is_cut_short_fails(self):
        source = self.write("in.kwx", python_package(source_entries()))
        self.probe("copy", source, "whole.kwx")
        size = (self.folder / "whole.kwx").stat().st_size
        for limit, code in ((5, -17), (size // 2, -26), (size - 200, -2)):
            with self.subTest(limit=limit):
                error = self.probe(
                    "copy", source, "cut.kwx", status=1,
                    preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)),
                )
                self.assertEqual(error, b"error %d\n" % code)


unittest.main()
