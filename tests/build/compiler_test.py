#!/usr/bin/python3
"""Tests what the build asks of its compiler. Usage: compiler_test.py SOURCE CMAKE"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE, CMAKE = sys.argv[1], sys.argv[2]


def compile_statement(headers, statement, name):
    """Compiles `headers`, which open a function, with `statement` as its body. Answers the result and the statement's
    own place in a message, so that a fault in a header does not pass for the one looked for."""
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, name)
        with open(program, "w") as file:
            file.write(headers + statement + "\n}\n")
        result = subprocess.run(["clang++-19", "-std=c++20", "-fsyntax-only", "-I", os.path.join(SOURCE, "src"),
                                 program], capture_output=True, text=True, timeout=120)
    return result, f"{name}:{headers.count(chr(10)) + 1}:"


class Compiler(unittest.TestCase):
    @unittest.skipUnless(shutil.which("g++-12"), "g++ 12 is not installed")
    def test_g_plus_plus_12_is_refused_in_plain_words(self):
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run([CMAKE, "-S", SOURCE, "-B", folder, "-G", "Ninja", "-DCMAKE_CXX_COMPILER=g++-12"],
                                    capture_output=True, text=True, timeout=120)
        self.assertNotEqual(result.returncode, 0)
        message = " ".join(result.stderr.split())
        self.assertIn("g++ 12.", message)
        self.assertIn("miscompiles coroutines", message)
        self.assertIn("Build with clang 19", message)


class Events(unittest.TestCase):
    """A listener and its event agree on the payload's type, or the program does not compile."""

    PROGRAM = """
        #include "engine/base/bus.h"
        struct Counter final : engine::Tracked {{ void Hear({parameter}) {{}} }};
        constexpr engine::Event<int> Count = "Count";
        void Wire(engine::Bus& bus, Counter& counter) {{ bus.Listen(Count, &counter, &Counter::Hear); }}
    """

    SENDER = """
        #include <vector>
        #include "engine/base/bus.h"
        constexpr engine::Event<int> Count = "Count";
        constexpr engine::Event<std::vector<int>> Counts = "Counts";
        void Send(engine::Bus& bus) {{ bus.Emit({event}, {payload}); }}
    """

    def compile(self, parameter=None, sender=None):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "events.cpp")
            with open(program, "w") as file:
                file.write(self.PROGRAM.format(parameter=parameter) if sender is None else self.SENDER.format(**sender))
            return subprocess.run(["clang++-19", "-std=c++20", "-fsyntax-only", "-I", os.path.join(SOURCE, "src"),
                                   program], capture_output=True, text=True, timeout=120)

    def test_a_listener_takes_its_events_payload_or_nothing(self):
        for parameter in ("", "int", "const int& count"):
            with self.subTest(parameter=parameter):
                result = self.compile(parameter)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_listener_of_another_type_does_not_compile(self):
        for parameter in ("float", "const long& count", "std::string"):
            with self.subTest(parameter=parameter):
                result = self.compile(parameter)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("a listener takes its event's own payload type", result.stderr)

    def test_a_sender_hands_over_the_payload_type_itself(self):
        for event, payload in (("Count", "3"), ("Count", "int(3.9)"), ("Counts", "std::vector<int>(5)"),
                               ("Counts", "{1, 2}")):
            with self.subTest(event=event, payload=payload):
                result = self.compile(sender={"event": event, "payload": payload})
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_payload_that_only_converts_does_not_compile(self):
        # A list made from 5 would be five zeros, and 3.9 would arrive as 3.
        for event, payload in (("Counts", "5"), ("Count", "3.9"), ("Count", "'a'"), ("Count", "{3.9}")):
            with self.subTest(event=event, payload=payload):
                result = self.compile(sender={"event": event, "payload": payload})
                self.assertNotEqual(result.returncode, 0)
                if payload != "{3.9}":
                    self.assertIn("an event is sent with its own payload type", result.stderr)



class Clocks(unittest.TestCase):
    """Whatever waits on time, counts it or plays on it names its clock, game or real: none has a default."""

    HEADERS = """
        #include "core/time/thread_service.h"
        #include "engine/anim/animator.h"
        #include "engine/draw/effect_view.h"
        #include "engine/scene/routine.h"
        #include "ui/widgets/showing_object_controller.h"
        using namespace engine;
        using namespace duskhold;
        void Use() {
    """

    def compile(self, statement):
        return compile_statement(self.HEADERS, statement, "clock.cpp")

    def test_a_named_clock_compiles(self):
        for statement in ("Wait wait = WaitGameSeconds(1); wait = WaitRealSeconds(1); wait = WaitFor(RealSeconds(1));",
                          "(void)Time::Now(TimeBase::Game); (void)Time::Delta(TimeBase::Real);",
                          "ProgressThread timer = ThreadService::Interval(2, TimeBase::Real, \"stamina\");",
                          "Animator animator({}, TimeBase::Game); EffectView look(\"hit\", TimeBase::Game);",
                          "ShowingObjectController shown(TimeBase::Real, ShowingSettings{.duration = 1});"):
            with self.subTest(statement=statement):
                result, _ = self.compile(statement)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_wait_or_a_timer_without_its_clock_does_not_compile(self):
        for statement in ("Wait wait;", "Wait wait{};",
                          "(void)Time::Now();", "(void)Time::Delta();",
                          "ProgressThread timer = ThreadService::Timer(2);",
                          "ProgressThread timer = ThreadService::Interval(2, \"stamina\");",
                          "Animator animator({});", "EffectView look(\"hit\");",
                          "ShowingObjectController shown(ShowingSettings{.duration = 1});"):
            with self.subTest(statement=statement):
                result, line = self.compile(statement)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(line, result.stderr)


class Payouts(unittest.TestCase):
    """What a window may call is one operation that checks, runs the video where there is one, and pays; the steps
    that pay or pass a row without asking are out of its reach."""

    HEADERS = """
        #include "meta/adventure/adventure_service.h"
        #include "meta/adventure/shrine_service.h"
        #include "meta/free_reward/free_reward_service.h"
        #include "meta/online_reward/lucky_wheel_service.h"
        #include "meta/quests/quest_chests.h"
        #include "meta/shop/growth_fund.h"
        using namespace duskhold;
        void Press(const GrowthFund& fund) {
    """

    def compile(self, statement):
        return compile_statement(self.HEADERS, statement, "press.cpp")

    def test_the_operations_compile(self):
        result, _ = self.compile(
            "AdventureService::ChooseShrine(11, 1, true); AdventureService::SpeedUpGateWithVideo();"
            "(void)AdventureService::PressSlot(3, 1); AdventureService::CheatPassNode();"
            "(void)LuckyWheelService::StartSpin(); FreeRewardService::Claim(0);"
            "QuestService::AdvanceWithVideo(QuestLocation::DailyQuest, BaseQuestData{});"
            "GrowthFundService::ClaimAll(fund);")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_payout_step_is_out_of_reach(self):
        for statement in ("AdventureService::SetPassNode(3, 1);", "AdventureService::TakeShrine(11, 1, true);",
                          "AdventureService::SpeedUpAds(3600);", "AdventureService::SetBattleSelected(1);",
                          "LuckyWheelService::IsEnoughSpin(1);", "LuckyWheelService::ResetBonusRate(0);",
                          "FreeRewardService::Pay(0);", "(void)GrowthFundService::GetRewardList(fund);",
                          "QuestService::AdvanceByAd(QuestLocation::DailyQuest, BaseQuestData{});"):
            with self.subTest(statement=statement):
                result, line = self.compile(statement)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(line, result.stderr)


class Links(unittest.TestCase):
    """The start-up check walks a header's book of link groups, so a group or a link that its description leaves out
    does not compile, and none can go unchecked."""

    PROGRAM = """
        #include "core/link_check.h"
        #include "core/links.h"
        namespace duskhold {{
        struct Doors {{ Link<void()> open; Link<bool(int)> isShut; }};
        struct Bells {{ Link<void()> ring; }};
        struct Book {{ Doors doors; Bells bells; }};
        BOOST_DESCRIBE_STRUCT(Doors, (), ({doors}))
        BOOST_DESCRIBE_STRUCT(Bells, (), (ring))
        BOOST_DESCRIBE_STRUCT(Book, (), ({book}))
        std::vector<std::string> Check(const Book& book) {{ return UnconnectedIn(book, "Keep"); }}
        }}
    """

    def compile(self, doors, book):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "links.cpp")
            with open(program, "w") as file:
                file.write(self.PROGRAM.format(doors=doors, book=book))
            return subprocess.run(["clang++-19", "-std=c++20", "-fsyntax-only", "-I", os.path.join(SOURCE, "src"),
                                   program], capture_output=True, text=True, timeout=120)

    def test_a_book_that_describes_every_group_and_link_compiles(self):
        result = self.compile("open, isShut", "doors, bells")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_group_or_a_link_left_out_of_its_description_does_not_compile(self):
        for doors, book, message in (("open, isShut", "doors", "a group is missing from its book"),
                                     ("open", "doors, bells", "a link or a group is missing")):
            with self.subTest(doors=doors, book=book):
                result = self.compile(doors, book)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
