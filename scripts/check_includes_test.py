#!/usr/bin/env python3
"""Runs the include check over small trees, each with one fault."""

import os
import tempfile
import unittest

from check_includes import problems_in

TABLE = """| package | may include |
|---|---|
| **core** | |
| `Low` | — |
| `High` | `Low` |
| `Low` tools: `Low_Tool` | `Low`, `High` |
| **module** | |
| `Mod` | the core |
| **others** | |
| `Core/tests` | the core |
"""

FILES = {
    "Core/src/Low/Low_Base.hpp": "#include <vector>\n",
    "Core/src/Low/Low_Tool.cpp": "#include <High/High_Part.hpp>\n",
    "Core/src/High/High_Part.hpp": "#include <Low/Low_Base.hpp>\n",
    "STEP/src/Mod/Mod_Reader.cpp": '#include "Mod_Reader.hpp"\n#include <High/High_Part.hpp>\n',
    "STEP/src/Mod/Mod_Reader.hpp": "#pragma once\n",
    "Core/tests/Low/BaseTest.cpp": '#include <Low/Low_Base.hpp>\n#include "Support.hpp"\n',
}


def problems(files=None, table=TABLE):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**FILES, **(files or {}), "docs/architecture.md": table}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        return problems_in(root)


class CheckIncludes(unittest.TestCase):
    def test_allowed_includes_pass(self):
        self.assertEqual(problems(), [])

    def test_each_fault_is_named(self):
        cases = [
            ({"Core/src/Low/Low_Base.hpp": "// why\n#include <High/High_Part.hpp>\n"}, TABLE,
             "Core/src/Low/Low_Base.hpp:2: High/High_Part.hpp: Low may not include High"),
            ({"Core/src/High/High_Part.hpp": "#include <Low/Low_Tool.hpp>\n"}, TABLE,
             "Core/src/High/High_Part.hpp:1: Low/Low_Tool.hpp: High may not include Low tools"),
            ({"Core/src/Low/Low_Base.hpp": "#include <Mod/Mod_Reader.hpp>\n"}, TABLE,
             "Core/src/Low/Low_Base.hpp:1: Mod/Mod_Reader.hpp: Low may not include Mod"),
            ({"Core/tests/Low/BaseTest.cpp": "#include <Mod/Mod_Reader.hpp>\n"}, TABLE,
             "Core/tests/Low/BaseTest.cpp:1: Mod/Mod_Reader.hpp: Core/tests may not include Mod"),
            ({}, TABLE.replace("| `Low` | — |", "| `Low` | `High` |"),
             "the core's layers include each other in a circle: High -> Low -> High"),
            ({"STEP/src/Other/Other_Thing.hpp": "#pragma once\n"}, TABLE, "the table has no row for STEP/src/Other"),
            ({}, TABLE.replace("`Low_Tool`", "`Low_Gone`"), "Low tools names Low_Gone, which Core/src/Low does not hold"),
        ]
        for files, table, expected in cases:
            self.assertIn(expected, "\n".join(problems(files, table)))


if __name__ == "__main__":
    unittest.main()
