"""Drives the graphics toolkit on real files."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROBE = sys.argv.pop(1)
HEADER = b"(G2D V06.00)"
END = b"(EndOfKWX)\r\n"
DRAWING = (
    HEADER + b"(Title Plan)(Layer 3 Walls)(Color 255,0,0,255)(LineWeight 5)"
    b"(LineStyle (LineJoin round))P 3 0,0 10,0 10,10 L 10,10 100000,5 "
    b"S 4 M 1 7,8 F P 3 1,1 2,2 3,1 f(Font (Height 500))(Text 10,20 Hi)" + END
)


def probe(*arguments):
    run = subprocess.run([PROBE, *map(str, arguments)], capture_output=True, text=True, timeout=60)
    return run.returncode, run.stdout.splitlines()


class ProbeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.folder / "Übersicht.g2d"
        self.source.write_bytes(DRAWING)

    def copy(self, source, name, *options):
        self.assertEqual(probe("copy", source, self.folder / name, *options)[0], 0)
        return self.folder / name

    def test_lists_objects_with_their_points(self):
        status, lines = probe("list", self.source)
        self.assertEqual(status, 0)
        self.assertEqual(lines[:2], ["VG_KWX_Header", "VG_Title"])
        self.assertIn("VG_Polyline 0,0 10,0 10,10", lines)
        self.assertIn("VG_Polygon 1,1 2,2 3,1", lines)
        self.assertEqual(lines[-2:], ["VG_End_Of_KWX", "result 16"])

    def test_says_what_ended_the_reading(self):
        self.source.write_bytes(HEADER + b"(Title a)\x17\x01")
        self.assertEqual(probe("count", self.source), (1, ["objects 2", "result 3"]))
        self.assertEqual(probe("count", self.folder / "missing"), (1, ["objects 0", "result 9"]))

    def test_copies_lose_nothing_in_any_form(self):
        text = self.copy(self.source, "text", "--ascii").read_bytes()
        for part in (b"(Layer 3 Walls)", b"(LineJoin round)", b"S 4", b"(Height 500)", b"Plan"):
            self.assertIn(part, text)
        for options in ([], ["--compress"], ["--ascii", "--compress"], ["--target", 55]):
            with self.subTest(options):
                copy = self.copy(self.source, "copy", *options)
                self.assertEqual(self.copy(copy, "back", "--ascii").read_bytes(), text)

    def test_copies_say_again_what_a_number_stands_for_and_keep_structure(self):
        self.source.write_bytes(
            HEADER + b"(Layer 3 a)L 0,0 1,1 (Layer 3 b)L 0,0 1,1 (Layer 5 )L 0,0 1,1 "
            b"(Layer 5 'Late')L 0,0 1,1 (Node 7 x)(Node 7 y)L 0,0 1,1 "
            b"(NamedView 0,0 1,1 home)(View 'home')L 0,0 1,1 (NamedView 2,2 3,3 home)"
            b"(Embedded_Font 257 2 3 2 ab 1   (1 AB))(UserData 'd' 2 0102 )"
            b"(GuidList 1 (Guid 4294967295 2 3 01020304050607FE ) )" + END
        )
        text = self.copy(self.source, "text", "--ascii").read_bytes()
        for part in (b"(Layer 3 b)", b"(Layer 5 Late)", b"(Node 7 y)", b"(View 'home')",
                     b"(Embedded_Font 257", b"(UserData 'd' 2", b"(GuidList 1"):
            self.assertIn(part, text)
        # Its reader keeps the first box of a name.
        self.assertEqual(text.count(b"(NamedView"), 1)
        # Below version 6.00 nodes have no form.
        for options in ([], ["--compress"]):
            with self.subTest(options):
                copy = self.copy(self.source, "copy", *options)
                self.assertEqual(self.copy(copy, "back", "--ascii").read_bytes(), text)

    def test_a_copy_carries_groups_as_its_target_can(self):
        self.source.write_bytes(
            b"(KWX V00.55)(GroupBegin 'a b')L 0,0 1,1 (GroupEnd)L 0,0 1,1 (SignData 0 0  )" + END
        )
        old = self.copy(self.source, "old", "--ascii", "--target", 55).read_bytes()
        self.assertIn(b"(GroupBegin 'a b')\r\n   L 0,0 1,1\r\n(GroupEnd)", old)
        self.assertIn(b"(SignData 0 0  )", old)
        self.source.write_bytes(old.replace(b"\r\n(SignData 0 0  )", b""))
        new = self.copy(self.source, "new", "--ascii").read_bytes()
        self.assertIn(b"(Node 1 'a b')\r\n   L 0,0 1,1\r\n(Node 0)", new)
        # A signature has no form from version 6.00 on.
        self.assertEqual(probe("copy", self.folder / "old", self.folder / "new")[0], 1)

    def test_a_copy_for_the_legacy_colour_map_keeps_its_colours(self):
        self.source.write_bytes(HEADER + b"(Background 1)C 1 " + END)
        copy = self.copy(self.source, "old", "--ascii", "--target", 37)
        body = b"\r\n(Background 128,0,0,255)\r\n(Color 128,0,0,255)\r\n"
        self.assertEqual(copy.read_bytes(), b"(KWX V00.37)" + body + END)

    def test_a_copy_that_cannot_be_written_fails(self):
        self.assertEqual(probe("copy", self.source, "/dev/full")[0], 1)
        self.assertEqual(probe("copy", self.source, self.folder / "not-utf8-\udce9")[0], 1)

    def test_a_copy_never_destroys_its_source(self):
        self.assertEqual(probe("copy", self.source, self.source)[0], 1)
        self.assertEqual(self.source.read_bytes(), DRAWING)


unittest.main()
