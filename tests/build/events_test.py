#!/usr/bin/python3
"""Tests the declarations of the game's events against the code that sends and hears them. Usage: events_test.py SOURCE

An event is found by its declaration, `engine::Event<T> Name = "Text";`, and then by every mention of its name in
the sources. A mention is a sending when it is the first argument of `Emit`, or of a helper that sends what it is
handed; a hearing when it is that of `Listen`, `Last` and their kin, or stands in a list of `AnyEvent`s. A mention in
a range of events (`for (const Event<> order : {Idle, Skill})`) is what is done with the loop's variable, and one in a
table is what its name says. Its bare name (`DoAttack.GetName()`) is neither. Any other mention hands the event on to
code that this reading cannot follow, and is taken for both."""
import collections
import re
import sys
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1]) if __name__ == "__main__" else Path(__file__).resolve().parents[2]

# Helpers that send, or hear, the event that they are handed first.
SENDERS = {"Emit", "SendAfter", "Announce", "Give", "ButtonEmitEvent", "ButtonEmitEventGamePlay", "ClosesWindow",
           "ClipEvents"}
HEARERS = {"Listen", "ListenUnit", "ListenBattle", "Last", "Latest", "AnyEvent", "CloseAt", "OnHit"}

# The hooks: moments that the game announces for whatever may come to hear them, which stay though nothing hears them
# yet, by event text, each with its reason. Any other event that lacks a sender or a listener is removed with the last
# of them.
HOOKS = {
    # A unit's own bus.
    "LoadData": "a unit's registration with the battle, beside ResetData, its release",
    "CritDmg": "the attacker's moment of a critical hit",
    "IgnoreTakeDamage": "the defender's moment of a hit that it ignores",
    "EndAttack": "the end of the attack clip, which every character's clip marks beside its start and its blow",
    "PickTraitSuccess": "a building's moment of a bought trait",
    "Perk4002RareActive": "the moment that a troop takes the hero's stats",
    # The battle's bus.
    "InitGamePlay": "the first of a battle's opening events, as the map stands",
    "NextWave": "the wave counter's step, with the new wave",
    "AddUnit": "the registry's record of a unit that joins the battle",
    "HoldSuccess": "the end of a held upgrade",
    "IsUpgradeSuccess": "a building raised past its first level, beside IsBuildSuccess for one just built",
    "TroopsBuildingUpgradeSuccess": "a barracks' upgrade, with the building's battle id",
    "PickStraitShowInfo": "the trait whose card is shown",
    "PickStraitSuccess": "a trait picked at a building",
    "UseRelic": "a relic used by night, with its id",
    # The application's bus.
    "LoadSceneFinish": "the end of every scene load, beside its start",
    "InitData": "the world map's current map and world, once set",
    "ScrollMap": "the snapping scroller's newly centred item",
    "CultureInfoChanged": "a change of the language",
    "LoginEvent_InternetNotReach": "a sign-in that cannot start for want of a network",
    "CompleteATutorial": "each pass of a tutorial step",
    "FocusTutorial": "the rectangle of a tutorial's focus",
    "TutorialGachaEnd": "the close of the draw tutorial's screen",
    "GradeDownSuccess": "an item taken down a grade",
    "LevelDownSuccess": "an item taken down to its first level",
    "EquipItemFusion": "an item put into a fusion slot",
    "UnEquipItemInFusion": "an item taken out of a fusion slot",
    "ClickUnitInTile": "the map editor's press on a tile where a unit stands, with the unit",
    "ClaimFirstPurchased": "the first purchase's bonus, once claimed",
    "PopFirstPurchased": "the close of the first purchase's bonus screen",
    "PurchasedStarterPack": "the close of the starter pack's window once it is taken",
    "ShowScrollRewardSuccess": "the close of the scrolling reward toast, with its rewards",
}

DECLARATION = re.compile(r'Event<([^;=]*?)>\s+(\w+)\s*=\s*"(\w+)"\s*;')
ALIAS = re.compile(r'Event<([^;=]*?)>\s+(\w+)\s*=\s*((?:\w+::)*)(\w+)\s*;')
NAMESPACE_ALIAS = re.compile(r'namespace\s+(\w+)\s*=\s*((?:\w+::)*\w+)\s*;')
SCOPE = re.compile(r'\b(?:namespace|struct|class)\s+([\w:]+)[^;{()]*\{|\{|\}')
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', re.S)


def blanked(text):
    """The text with comments and the insides of strings turned to spaces, so that positions stay as they were."""

    def blank(match):
        found = match.group(0)
        if found.startswith('"'):
            return '"' + re.sub(r"[^\n]", " ", found[1:-1]) + '"'
        return re.sub(r"[^\n]", " ", found)

    return NOISE.sub(blank, text)


def scopes_at(text, position):
    """The namespaces and classes around `position`, outermost first."""
    stack = []
    for match in SCOPE.finditer(text, 0, position):
        if match.group(0) == "{":
            stack.append([])
        elif match.group(0) == "}":
            if stack:
                stack.pop()
        else:
            stack.append(match.group(1).split("::"))
    return [name for names in stack for name in names]


def opening(text, position):
    """Where the bracket that encloses `position` opens within its statement, or -1."""
    depth = 0
    for index in range(position - 1, -1, -1):
        letter = text[index]
        if letter in ")]}":
            depth += 1
        elif letter in "([{":
            if depth == 0:
                return index
            depth -= 1
        elif letter == ";" and depth == 0:
            return -1
    return -1


def call_before(text, bracket):
    """The name of the function or the type whose parenthesis or brace opens at `bracket`."""
    match = re.search(r"(\w+)\s*(?:<[^<>]*>)?\s*$", text[max(0, bracket - 100):bracket])
    return match.group(1) if match else None


class Sources:
    def __init__(self, root, folders=("src",)):
        self.files = {path: path.read_text() for folder in folders for path in sorted((root / folder).rglob("*"))
                      if path.suffix in (".h", ".cpp")}
        self.clean = {path: blanked(text) for path, text in self.files.items()}
        self.root = root
        # By the name in code: the event's text, the type it carries and where it is declared.
        self.events = collections.defaultdict(list)
        aliases = []
        for path, text in self.files.items():
            for match in DECLARATION.finditer(text):
                self.events[match.group(2)].append(
                    dict(text=match.group(3), type=" ".join(match.group(1).split()) or "void", path=path,
                         line=text.count("\n", 0, match.start()) + 1, at=match.start(),
                         scope=scopes_at(self.clean[path], match.start())))
            aliases += [(match.group(2), match.group(4), scopes_at(self.clean[path], match.start()))
                        for match in ALIAS.finditer(text)]
        # `Die = Common::Die` is the same event under a second name, in the scopes given.
        self.same = collections.defaultdict(list)
        for alias, target, scope in aliases:
            if target in self.events:
                self.same[alias].append((target, scope))
        self.scopes = {name for each in self.events.values() for where in each for name in where["scope"]}
        for text in self.clean.values():
            for alias, target in NAMESPACE_ALIAS.findall(text):
                if target.split("::")[-1] in self.scopes:
                    self.scopes.add(alias)

    def where(self, path, position):
        return f"{path.relative_to(self.root)}:{self.clean[path].count(chr(10), 0, position) + 1}"

    def mentions(self):
        """Each mention of an event outside its declaration: the event's name in code, where, and how it is used."""
        names = sorted(set(self.events) | set(self.same), key=len, reverse=True)
        mention = re.compile(r"((?:\w+::)*)\b(" + "|".join(names) + r")\b(?!\s*\()")
        for path, text in self.clean.items():
            for match in mention.finditer(text):
                qualifier = [name for name in match.group(1).split("::") if name]
                if qualifier and qualifier[-1] not in self.scopes:
                    continue
                if re.match(r"\s*=", text[match.end():]) and re.search(r"Event<[^;]*>\s*$", text[:match.start()]):
                    continue
                name = self.resolve(match.group(2), qualifier)
                if name:
                    yield name, self.where(path, match.start()), self.use(text, match.start())

    def resolve(self, name, qualifier):
        """The declared event that a mention names: by its qualifier where two share a name, else the declaration."""
        aliases = self.same.get(name, [])
        if qualifier:
            for target, scope in aliases:
                if qualifier[-1] in scope:
                    return target
            if name in self.events and not any(qualifier[-1] in each["scope"] for each in self.events[name]) \
                    and aliases:
                return None
        return name if name in self.events else aliases[0][0] if aliases else None

    def use(self, text, position):
        if re.match(r"(?:\w+::)*\w+\s*\.\s*GetName\b", text[position:]):
            return "named"
        bracket = opening(text, position)
        if bracket < 0:
            return "handed on"
        if text[bracket] == "{":
            table = re.search(r"(\w+)\s*\[\s*\]\s*=\s*$", text[max(0, bracket - 100):bracket])
            if table:
                return "sent" if table.group(1) in SENDERS else "heard" if table.group(1) in HEARERS else "handed on"
            loop = re.search(r"for\s*\([^;()]*?(\w+)\s*:\s*$", text[max(0, bracket - 120):bracket])
            if loop:
                return self.loop_use(text, bracket, loop.group(1))
            container = opening(text, bracket)
            if container >= 0 and call_before(text, container) in HEARERS:
                return "heard"
        verb = call_before(text, bracket) if text[bracket] == "(" else None
        if text[bracket] == "{" and call_before(text, bracket) in HEARERS:
            return "heard"
        # The first argument so far: nothing, or a choice whose branch this is (`Emit(up ? Upgraded : Built, ...)`).
        before = text[bracket + 1:position].strip()
        while re.search(r"\([^()]*\)", before):
            before = re.sub(r"\([^()]*\)", "", before)
        first = re.fullmatch(r"[\w:]*|[^,;{}?]*\?\s*(?:[\w:]+\s*:)?", before)
        if verb in SENDERS and first:
            return "sent"
        if verb in HEARERS and first:
            return "heard"
        return "handed on"

    def loop_use(self, text, bracket, variable):
        body = text[bracket:bracket + 600]
        for match in re.finditer(r"(\w+)\s*(?:<[^<>]*>)?\s*\(\s*" + variable + r"\b", body):
            if match.group(1) in SENDERS:
                return "sent"
            if match.group(1) in HEARERS:
                return "heard"
        return "handed on"

    def two_types(self):
        """The texts declared with more than one type, with each type and where."""
        found = collections.defaultdict(set)
        for declarations in self.events.values():
            for each in declarations:
                found[each["text"]].add((each["type"], f"{each['path'].relative_to(self.root)}:{each['line']}"))
        return {text: sorted(each) for text, each in found.items() if len({kind for kind, _ in each}) > 1}

    def lacking(self):
        """The events that nothing sends or nothing hears, by their text, with what they lack."""
        uses = collections.defaultdict(set)
        for name, _, use in self.mentions():
            uses[name].add(use)
        lacking = {}
        for name, declarations in self.events.items():
            found = uses[name]
            missing = [what for what in ("sent", "heard") if what not in found and "handed on" not in found]
            if missing:
                lacking[declarations[0]["text"]] = " and ".join("nothing " + ("sends" if what == "sent" else "hears")
                                                                for what in missing)
        return lacking


class Events(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = Sources(SOURCE)

    def test_one_name_carries_one_type(self):
        self.assertEqual(self.sources.two_types(), {}, "a name declared with two types")

    def test_every_event_is_sent_and_heard_unless_it_is_a_hook(self):
        lacking = self.sources.lacking()
        self.assertEqual(sorted(set(lacking) - set(HOOKS)), [],
                         "\n".join(f"{text}: {why}" for text, why in sorted(lacking.items()) if text not in HOOKS))
        self.assertEqual(sorted(set(HOOKS) - set(lacking)), [], "a hook of the list that is now sent and heard")


class Reading(unittest.TestCase):
    """The reading of the sources, on small ones that show each kind of mention."""

    def read(self, files):
        import tempfile
        folder = Path(tempfile.mkdtemp())
        for name, text in files.items():
            (folder / "src" / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / "src" / name).write_text(text)
        return Sources(folder)

    HEADER = """
        namespace duskhold::Battle {
        inline constexpr engine::Event<> Bell = "Bell";
        inline constexpr engine::Event<int> Count = "Count";
        inline constexpr engine::Event<> Drum = "Drum";
        inline constexpr engine::Event<> Flag = "Flag";
        namespace Unit { inline constexpr engine::Event<> Horn = "Horn"; }
        }
    """

    def test_each_kind_of_mention(self):
        sources = self.read({"battle/events.h": self.HEADER, "battle/users.cpp": """
            namespace Order = duskhold::Battle::Unit;
            void Wire() {
                BattleBus().Emit(Battle::Count, 3);   // "Drum" in a comment or a string is no mention
                BattleBus().Listen(Battle::Count, this, &Wire::Hear);
                for (const engine::Event<> each : {Battle::Bell, Order::Horn})
                    BattleBus().Listen(each, this, [] {});
                Clip clip{.events = {{Horn.GetName(), 0}}};
                Keep(Battle::Flag);
                RPGStatType::Drum;
            }
        """})
        uses = collections.defaultdict(set)
        for name, _, use in sources.mentions():
            uses[name].add(use)
        self.assertEqual(dict(uses), {"Count": {"sent", "heard"}, "Bell": {"heard"}, "Horn": {"heard", "named"},
                                      "Flag": {"handed on"}})
        self.assertEqual(sources.lacking(), {"Bell": "nothing sends", "Horn": "nothing sends",
                                             "Drum": "nothing sends and nothing hears"})

    def test_each_branch_of_a_choice_of_events_is_sent(self):
        sources = self.read({"battle/events.h": self.HEADER, "battle/users.cpp": """
            void Wire(bool up) {
                BattleBus().Emit(up ? Battle::Bell : Battle::Drum);
                BattleBus().Emit(Pick(Battle::Flag) ? Battle::Bell : Battle::Drum);
                BattleBus().Listen(Battle::Drum, this, [] {});
            }
        """})
        uses = collections.defaultdict(set)
        for name, _, use in sources.mentions():
            uses[name].add(use)
        self.assertEqual(uses["Bell"], {"sent"})
        self.assertEqual(uses["Drum"], {"sent", "heard"})
        self.assertEqual(uses["Flag"], {"handed on"}, "what the choice asks is not what it sends")
        self.assertEqual(sources.lacking()["Bell"], "nothing hears")

    def test_a_name_declared_again_with_another_type(self):
        sources = self.read({"battle/events.h": self.HEADER, "battle/troops/troop_events.h": """
            namespace duskhold::TroopEvent { inline constexpr engine::Event<UnitPtr> Bell = "Bell";
                                             inline constexpr engine::Event<> Drum = "Drum"; }
        """})
        self.assertEqual(list(sources.two_types()), ["Bell"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
