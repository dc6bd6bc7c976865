#!/usr/bin/python3
"""Tests the declarations of the game's events against the code that sends and hears them. Usage: events_test.py SOURCE

An event is found by its declaration, `engine::Event<T> Name = "Text";`, and then by every mention of its name in
the sources. A mention is a sending when it is the first argument of `Emit`, or of a helper that sends what it is
handed; a hearing when it is that of `Listen`, `Last` and their kin, or stands in a list of `AnyEvent`s. A mention in
a range of events (`for (const Event<> order : {Idle, Skill})`) is what is done with the loop's variable, and one in a
table is what its name says. Its bare name (`DoAttack.GetName()`) is neither. Any other mention hands the event on to
code that this reading cannot follow, and is taken for both.

Where an event is sent tells where it is declared: beside the one module that sends it, or in a folder that all its
senders share (see `Sources.astray`), unless a hearer may not include the sender's header (`ASIDE`)."""
import collections
import os
import re
import sys
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1]) if __name__ == "__main__" else Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from check_tiers import fault  # noqa: E402

# Helpers that send, or hear, the event that they are handed first.
# A brace list handed to one of them stands for its first element: `Row(1013, {PerkEvent::Perk1013Rare, 2, 3})` is a row
# of the tiers that announce their event. `Stop` ends a hearing, and counts as one.
SENDERS = {"Emit", "SendAfter", "Announce", "Give", "ButtonEmitEvent", "ButtonEmitEventGamePlay", "ClosesWindow",
           "ClipEvents", "Row"}
# `Give(unit, order)` sends the order on the unit's bus.
SECOND = {"Give"}
HEARERS = {"Listen", "ListenUnit", "ListenBattle", "Last", "Latest", "AnyEvent", "CloseAt", "OnHit", "Stop"}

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

# The events declared away from what sends them, by event text, each with its reason: a hearer that may not include
# the sender's header (a lower tier, rules that would include a view, or `battle/core/`, which knows units by their
# interface and so includes no kind of unit's header) keeps the event where it can see it.
ASIDE = {
    # Sent by a view and heard by rules.
    "ActiveSkillStart": "the skill button's press, heard by the weapon and the item perks",
    "BuildingMainDie": "the castle's tower falling, heard by the hero's move and the night's orders",
    "FinishHoldUpgrade": "the joystick's release over a building, heard by the building's upgrade",
    "SpawnScareRow": "the farm's call for a scarecrow, heard by the registry in battle/core/",
    "CampaignTutorial": "the first battle's tutorial step, heard by the hero",
    "BackToMapEditor": "the editor scene's way back, heard by the play-test",
    "ClickUnit": "the editor scene's press on a unit, heard by the unit editors",
    "HideDecor": "the editor scene's decor switch, heard by the grid",
    "ShowDecor": "the editor scene's decor switch, heard by the grid",
    # Sent by a feature or the start-up and heard below it.
    "UnlockFeature": "a feature opened, heard by the padlocks of ui/",
    "LoginEvent_CloseWaiting": "a sign-in's end, heard by the waiting screen of ui/",
    "CheckLimitedOffersRunning": "sent at start-up by app/, heard by the shop",
    "ForceStartLimitedPack": "sent by the home scene of app/, heard by the shop",
    # Sent by one kind of unit and heard by battle/core/.
    "DetectHero": "an enemy's sensor finding the hero, heard by the slayer attribute",
    "DetectOtherNotHero": "an enemy's sensor finding another, heard by the slayer attribute",
    "Skill": "an enemy's skill order, heard by every character's animator",
    "LoseInNight": "the castle's fall, heard by every character's move",
}

DECLARATION = re.compile(r'Event<([^;=]*?)>\s+(\w+)\s*=\s*"(\w+)"\s*;')
# A second name for an event is a constant; a field that starts out as an event (`Event<> eventId = NoEvent;`) is not.
ALIAS = re.compile(r'constexpr\s+(?:\w+::)*Event<([^;=]*?)>\s+(\w+)\s*=\s*((?:\w+::)*)(\w+)\s*;')
NAMESPACE_ALIAS = re.compile(r'namespace\s+(\w+)\s*=\s*((?:\w+::)*\w+)\s*;')
# A namespace, class or struct with its name, or a bare brace; and a function's definition outside its class.
OWNER = re.compile(r"\b(namespace|struct|class)\b\s*(\w+(?:::\w+)*)?\s*(?:final\s*)?(?::[^;{}()]*)?\{|\{|\}")
DEFINITION = re.compile(r"((?:\w+::)+)~?\w+\s*\((?:[^;{}()]|\([^()]*\))*\)(?:[^;{}]|\{[^{}]*\})*?\{")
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


def opens_argument(before):
    """Whether what stands between a call's bracket and a mention makes the mention its first argument: nothing, its
    qualifier, or a choice whose branch it is (`Emit(up ? Upgraded : Built, ...)`)."""
    before = before.strip()
    while re.search(r"\([^()]*\)", before):
        before = re.sub(r"\([^()]*\)", "", before)
    return re.fullmatch(r"[\w:]*|[^,;{}?]*\?\s*(?:[\w:]+\s*:)?", before) is not None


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


def owned_spans(text):
    """The stretches of `text` that a class owns, by its name: its body, and those of its functions defined outside
    it (`void HeroMove::OnInit() {...}`), as (start, end, name, kind)."""
    bodies = {match.end() - 1: match.group(1).split("::")[-2] for match in DEFINITION.finditer(text)}
    stack, spans = [], []
    for match in OWNER.finditer(text):
        if match.group(0) == "}":
            if stack:
                kind, name, start = stack.pop()
                if name:
                    spans.append((start, match.end(), name, kind))
        elif match.group(0) == "{":
            outside = all(kind in ("namespace", "struct", "class") for kind, _, _ in stack) and match.start() in bodies
            stack.append(("function", bodies[match.start()], match.start()) if outside else ("block", None, 0))
        else:
            stack.append((match.group(1), match.group(2) and match.group(2).split("::")[-1], match.start()))
    return spans


def hidden(source, header):
    """Why `source` may not include `header`, both from src/: the tiers' reason, or that `battle/core/` would know a
    kind of unit."""
    if source.parts[:2] == ("battle", "core") and header.parts[:2] in (("battle", "allies"), ("battle", "enemies"),
                                                                         ("battle", "buildings")):
        return "battle/core/ knows units by their interface"
    return fault(source, header)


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
        # `namespace Skill = UnitEventName::ActiveSkill;`: the scope that each short name stands for.
        self.short = {}
        for text in self.clean.values():
            for alias, target in NAMESPACE_ALIAS.findall(text):
                if target.split("::")[-1] in self.scopes:
                    self.scopes.add(alias)
                    self.short[alias] = target.split("::")[-1]
        self.spans = {}
        # By name, the files that hold a class's body, or open a namespace in a header.
        self.definers = collections.defaultdict(set)
        for path in self.files:
            for _, _, name, kind in self.owned(path):
                if kind in ("struct", "class") or (kind == "namespace" and path.suffix == ".h"):
                    self.definers[name].add(path)

    def where(self, path, position):
        return f"{path.relative_to(self.root)}:{self.clean[path].count(chr(10), 0, position) + 1}"

    def owned(self, path):
        if path not in self.spans:
            self.spans[path] = owned_spans(self.clean[path])
        return self.spans[path]

    def mentions(self):
        """Each mention of an event outside its declaration: the event's name in code, where, and how it is used."""
        for name, _, path, position, use in self.readings():
            yield name, self.where(path, position), use

    def readings(self):
        """Each mention as the event's name, its qualifier, the file, the position there and its use."""
        if not hasattr(self, "read"):
            self.read = list(self.read_all())
        return self.read

    def read_all(self):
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
                    yield name, qualifier, path, match.start(), self.use(text, match.start())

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
            if re.search(r"\bAnyEvent\s*>\s*\w*\s*=?\s*$", text[max(0, bracket - 100):bracket]):
                return "heard"
            container = opening(text, bracket)
            if container >= 0 and call_before(text, container) in HEARERS:
                return "heard"
            if container >= 0 and call_before(text, container) in SENDERS and opens_argument(
                    text[bracket + 1:position]):
                return "sent"
        verb = call_before(text, bracket) if text[bracket] == "(" else None
        if text[bracket] == "{" and call_before(text, bracket) in HEARERS:
            return "heard"
        first = opens_argument(text[bracket + 1:position])
        if verb in SENDERS and first:
            return "sent"
        if verb in SECOND and opens_argument(re.sub(r"^\s*[\w.:&*]+\s*,", "", text[bracket + 1:position])):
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

    def declarations_of(self, name, qualifier):
        """The declarations that a mention may name: where two declare one name, the one in the qualifier's scope."""
        declarations = self.events[name]
        scope = self.short.get(qualifier[-1], qualifier[-1]) if qualifier else None
        return [each for each in declarations if scope in each["scope"]] or declarations

    def module(self, path, position):
        """Where an event sent at `position` of `path` is declared beside its sender: in that file, in its header
        or source, or in the header of its folder that defines the class owning the code there (a class whose
        functions are defined over several files of the folder, or the namespace of a service)."""
        sibling = path.with_suffix(".h" if path.suffix == ".cpp" else ".cpp")
        found = {path} | ({sibling} if sibling in self.files else set())
        around = [(start, name, kind) for start, end, name, kind in self.owned(path) if start <= position < end]
        # Of the namespaces, only the innermost counts, and not the game's own: that of a service.
        spaces = [(start, name) for start, name, kind in around if kind == "namespace"]
        owners = {name for _, name, kind in around if kind != "namespace"}
        owners |= {max(spaces)[1]} - {"duskhold"} if spaces else set()
        for name in owners:
            found |= {each for each in self.definers[name] if each.parent == path.parent}
        return found

    def astray(self):
        """The events declared away from what sends them, by their text, each with why. An event that one module
        sends, however many times, is declared in that module. One that several send is declared in the folder that
        holds them all, in a folder below it, or in one above it: a small header of the feature or of the kind of
        unit that those senders share. Only what the reading sees sent counts: a mention that it cannot follow is
        most often a list of what a view hears."""
        sites = collections.defaultdict(list)
        for name, qualifier, path, position, use in self.readings():
            if use == "sent":
                for each in self.declarations_of(name, qualifier):
                    sites[id(each)].append((path, position))
        astray = collections.defaultdict(list)
        for declarations in self.events.values():
            for each in declarations:
                if not sites[id(each)]:
                    continue
                declared = f"{each['path'].relative_to(self.root)}:{each['line']}"
                homes = set.intersection(*(self.module(path, position) for path, position in sites[id(each)]))
                senders = sorted({str(path.relative_to(self.root)) for path, _ in sites[id(each)]})
                if homes and each["path"] not in homes:
                    astray[each["text"]].append(f"{declared}, sent only by {', '.join(senders)}")
                shared = Path(os.path.commonpath([path.parent for path, _ in sites[id(each)]]))
                folder = each["path"].parent
                if not homes and folder not in (shared, *shared.parents) and shared not in folder.parents:
                    astray[each["text"]].append(
                        f"{declared}, away from {shared.relative_to(self.root)}/, which holds its senders "
                        f"{', '.join(senders)}")
        return {text: "; ".join(why) for text, why in astray.items()}

    def unseen(self, text):
        """The files that hear the event of `text` but may not include a header of the modules that send it."""
        sites, hearers = [], set()
        for name, qualifier, path, position, use in self.readings():
            for each in self.declarations_of(name, qualifier):
                if each["text"] == text:
                    sites += [(path, position)] if use == "sent" else []
                    hearers |= {path} if use == "heard" else set()
        homes = {home for path, position in sites for home in self.module(path, position)}
        headers = {home.relative_to(self.root / "src") for home in homes if home.suffix == ".h"}
        return sorted(str(path.relative_to(self.root)) for path in hearers - homes
                      if all(hidden(path.relative_to(self.root / "src"), header) for header in headers))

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


class Beside(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = Sources(SOURCE)

    def test_each_event_is_declared_beside_what_sends_it(self):
        astray = self.sources.astray()
        self.assertEqual(sorted(set(astray) - set(ASIDE)), [],
                         f"{len(set(astray) - set(ASIDE))} events declared away from their senders:\n" + "\n".join(
                             f"{text}: {why}" for text, why in sorted(astray.items()) if text not in ASIDE))
        self.assertEqual(sorted(set(ASIDE) - set(astray)), [], "an event of the list now declared beside its sender")

    def test_each_event_kept_aside_has_a_hearer_that_cannot_see_its_sender(self):
        self.assertEqual([text for text in ASIDE if not self.sources.unseen(text)], [],
                         "every hearer may include the sender's header, so the event belongs there")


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
                BattleBus().Emit(loud ? Battle::Flag : Battle::Bell);
                Give(unit, Order::Horn);
                BattleBus().Stop(Battle::Count, this, &Wire::Hear);
            }
        """})
        uses = collections.defaultdict(set)
        for name, _, use in sources.mentions():
            uses[name].add(use)
        self.assertEqual(dict(uses), {"Count": {"sent", "heard"}, "Bell": {"heard", "sent"},
                                      "Horn": {"heard", "named", "sent"}, "Flag": {"handed on", "sent"}})
        self.assertEqual(sources.lacking(), {"Drum": "nothing sends and nothing hears"})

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

    def test_where_an_event_belongs(self):
        sources = self.read({
            "battle/events.h": self.HEADER + """
                namespace duskhold::Battle { inline constexpr engine::Event<> Gong = "Gong";
                                             inline constexpr engine::Event<> Horn2 = "Horn2"; }""",
            # Sent by one service, from its own file and from the file of another class of its folder.
            "battle/flow/bells.h": """
                namespace duskhold::Bells { inline constexpr engine::Event<> Chime = "Chime"; void Ring(); }
                class Belfry { void Toll(); };""",
            "battle/flow/bells.cpp": """
                namespace duskhold::Bells { void Ring() { BattleBus().Emit(Battle::Bell); } }""",
            "battle/flow/belfry_toll.cpp": """
                void Belfry::Toll() { BattleBus().Emit(Battle::Count, 1); BattleBus().Emit(Bells::Chime); }""",
            # Sent by two modules, of one folder and of none.
            "battle/flow/drums.cpp": "void Beat() { BattleBus().Emit(Battle::Drum); BattleBus().Emit(Battle::Gong); }",
            "battle/flow/flags.cpp": "void Wave() { BattleBus().Emit(Battle::Drum); }",
            "meta/fanfare.cpp": "void Play() { BattleBus().Emit(Battle::Gong); BattleBus().Emit(Battle::Horn2); }",
            "meta/views/horns.cpp": "void Blow() { BattleBus().Emit(Battle::Horn2); }",
        })
        self.assertEqual(sorted(sources.astray()), ["Bell", "Count", "Horn2"])
        self.assertIn("sent only by src/battle/flow/belfry_toll.cpp", sources.astray()["Count"])
        self.assertIn("away from src/meta/", sources.astray()["Horn2"])

    def test_a_name_declared_again_with_another_type(self):
        sources = self.read({"battle/events.h": self.HEADER, "battle/troops/troop_events.h": """
            namespace duskhold::TroopEvent { inline constexpr engine::Event<UnitPtr> Bell = "Bell";
                                             inline constexpr engine::Event<> Drum = "Drum"; }
        """})
        self.assertEqual(list(sources.two_types()), ["Bell"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
