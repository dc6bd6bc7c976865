#!/usr/bin/python3
"""Tests that the texts the game puts on the screen come from its translations. Usage: screen_texts_test.py SOURCE

A text that the code writes out in letters, such as `SetText("Wrong password")` or `ShowNotification("Build Fail!")`,
reaches every player in that one language. This reading finds such letters where the game sets a label's text, shows
a toast, or makes a heading, caption, tag, window or button of the theme with its text. Digits and signs ("×2",
"{0}/{1}") are the same in every language and pass. A text that is handed on in a variable is not followed."""
import re
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1]) if __name__ == "__main__" else Path(__file__).resolve().parents[2]

LITERAL = r'"((?:\\.|[^"\\])*)"'
# Each call with the literal that it shows; the first argument of a theme's maker is its parent, and a button's second
# is its name.
SHOWN = [
    re.compile(r'\bSetText\(\s*' + LITERAL),
    re.compile(r'\bSetText\(\s*(?:fmt::format|Format)\(\s*' + LITERAL),
    re.compile(r'(?<![\w:])(?:UILoader::)?ShowNotification\(\s*' + LITERAL),
    re.compile(r'\bTheme::(?:Heading|Caption|Text|Title|Value|Tag|Ribbon|Window|Prose|Page|Pill)\(\s*[^,()]+'
               r'(?:\([^()]*\))?\s*,\s*' + LITERAL),
    re.compile(r'\bTheme::Button\(\s*[^,()]+,\s*[^,]+,\s*' + LITERAL),
    re.compile(r'AddChild<(?:engine::)?Label>\(\s*' + LITERAL + r'\s*,\s*' + LITERAL),
]
# The map editor shows two warnings of its own as they stand, untranslated: only the designers see them, and they
# know them in these words.
KEPT = {
    "Điền lại enemy id",
    "2 Nhà linking lẫn nhau rồi, check lại đê",
}
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
ESCAPE = re.compile(r'\\(?:u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.)')


def written_texts(source):
    """Each (file:line, call) of the sources under `source`/src that shows a literal with a letter."""
    found = []
    for file in sorted((source / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        text = COMMENT.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), file.read_text())
        for call in SHOWN:
            for match in call.finditer(text):
                shown = match.groups()[-1]
                if shown not in KEPT and any(letter.isalpha() for letter in ESCAPE.sub("", shown)):
                    where = f"{file.relative_to(source)}:{text.count(chr(10), 0, match.start()) + 1}"
                    found.append((where, match.group(0)))
    return found


class ScreenTexts(unittest.TestCase):
    def test_the_sources_write_no_text_in_letters(self):
        faults = [f"{where}: {call}" for where, call in written_texts(SOURCE)]
        self.assertEqual(faults, [], "a text on the screen takes a key of data/Localization")

    def test_the_reading_finds_each_form(self):
        with tempfile.TemporaryDirectory() as folder:
            sample = Path(folder) / "src" / "sample.cpp"
            sample.parent.mkdir()
            sample.write_text('''
            label->SetText("Wave");
            label->SetText(fmt::format("Wave {}", 3));
            UILoader::ShowNotification("Điền lại");
            Theme::Heading(window, "Title");
            Theme::Button(row, "ok_btn", "Fine", Theme::Tone::Green);
            AddChild<Label>("name", "Words");
            // SetText("in a comment");
            label->SetText("×2");
            label->SetText("\\u00d7");
            Theme::Button(row, "ok_btn", Words("fine"));
            Theme::Field(row, "name_field", Words("hint"));
            LoginActionWrapper::ShowNotification("key_of_a_text");
        ''')
            found = [call for _, call in written_texts(Path(folder))]
        self.assertEqual(len(found), 6, found)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
