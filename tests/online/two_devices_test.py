#!/usr/bin/python3
"""Two devices, each a data folder of its own, play against one real WebDAV server through rounds of play, pause,
resume, restart, sign-in, logout and server faults. After every round the server's copy reads whole and holds no less
than before, and neither device's progress went back but by taking that copy. And what the player is told and asked:
both devices played while the server was away, the server's copy does not read, its records do not fit or a module is
missing, the leftovers of uploads that broke off (only this computer's go), the password changed on the server, each
fault of the server as the settings show it, the logout while the upload cannot go, and a certificate this computer
does not trust.

Usage: two_devices_test.py BUILD [TEST...]. DUSKHOLD_CLOUD_ROUNDS sets the rounds after the first four (16 unless set), and
DUSKHOLD_CLOUD_SEED the draw of them. The server is rclone's, on a free port of the loopback interface, behind a
small proxy of our own that refuses, stalls past the time-out, answers 500 or "no room", and truncates or garbles.
"""
import base64
import hashlib
import json
import os
import random
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
ROUNDS = int(os.environ.get("DUSKHOLD_CLOUD_ROUNDS", "16"))
SEED = int(os.environ.get("DUSKHOLD_CLOUD_SEED", "7"))
USER, PASSWORD = "warden", "moat-and-bailey-9"
PASS_PHRASE = "duskhold-keep-1"
TIME_OUT = 2
FAULTS = ["refuse", "slow", "error", "truncate", "garble", "full"]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port):
    for _ in range(400):
        try:
            socket.create_connection(("127.0.0.1", port), 0.2).close()
            return
        except OSError:
            time.sleep(0.025)
    raise RuntimeError(f"nothing listens on port {port}")


def read_message(connection, head_only=False):
    """An HTTP message: its head and, after its Content-Length, its body; or all there is until the end."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(65536)
        if not chunk:
            return data, b""
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    if head_only:
        return head, body
    length = None
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while length is None or len(body) < length:
        chunk = connection.recv(65536)
        if not chunk:
            break
        body += chunk
    return head, body


def with_header(head, name, value):
    lines = [line for line in head.split(b"\r\n") if not line.lower().startswith(name.lower() + b":")]
    return b"\r\n".join(lines + [name + b": " + value])


class FaultProxy:
    """Stands between the game and the server, and breaks what the round asks for."""

    def __init__(self, upstream):
        self.upstream, self.port, self.mode = upstream, free_port(), "ok"
        self.listener, self.running = None, True
        self.requests = []
        self.listen()

    def listen(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", self.port))
        self.listener.listen(16)
        threading.Thread(target=self.accept, args=(self.listener,), daemon=True).start()

    def set_mode(self, mode):
        if mode == "refuse" and self.mode != "refuse":
            self.close()
        elif mode != "refuse" and self.mode == "refuse":
            self.listen()
        self.mode = mode

    def close(self):
        # A shut-down wakes the thread that waits in accept, which a plain close would leave listening.
        try:
            self.listener.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.listener.close()

    def stop(self):
        self.running = False
        self.close()

    def accept(self, listener):
        while self.running:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(connection,), daemon=True).start()

    def serve(self, client):
        with client:
            client.settimeout(30)
            try:
                head, body = read_message(client, head_only=True)
                if b"100-continue" in head.lower():
                    client.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
                    head = with_header(head, b"Expect", b"")
                length = next((int(line.split(b":")[1]) for line in head.split(b"\r\n")[1:]
                               if line.lower().startswith(b"content-length:")), 0)
                while len(body) < length:
                    chunk = client.recv(65536)
                    if not chunk:
                        break
                    body += chunk
                client.sendall(self.answer(head, body))
            except OSError:
                pass

    def answer(self, head, body):
        method = head.split(b" ", 1)[0].decode()
        mode = self.mode
        self.requests.append((method, mode))
        if mode == "slow":
            time.sleep(TIME_OUT + 1)
        if mode == "error" or (mode == "full" and method in ("PUT", "MKCOL", "MOVE")):
            code = b"500 Internal Server Error" if mode == "error" else b"507 Insufficient Storage"
            return b"HTTP/1.1 " + code + b"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
        if mode == "truncate" and method == "PUT":
            # The connection dies halfway through the upload: the server sees half a file.
            with socket.create_connection(("127.0.0.1", self.upstream)) as server:
                server.sendall(with_header(head, b"Connection", b"close") + b"\r\n\r\n" + body[:len(body) // 2])
            return b""
        with socket.create_connection(("127.0.0.1", self.upstream)) as server:
            server.sendall(with_header(head, b"Connection", b"close") + b"\r\n\r\n" + body)
            reply_head, reply = read_message(server)
        if method == "GET" and reply:
            if mode == "truncate":
                reply = reply[:len(reply) // 2]
            elif mode == "garble":
                middle = len(reply) // 2
                reply = reply[:middle] + bytes([reply[middle] ^ 0x5a]) + reply[middle + 1:]
        return with_header(reply_head, b"Connection", b"close") + b"\r\n\r\n" + reply


def all_data_of(file_bytes):
    """The progress text of a cloud file, read as any copy of the game reads it; the test fails on one that does not."""
    opening = bytes([0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0])
    assert file_bytes.startswith(opening), "the server's file is no string record"
    rest, length, shift = file_bytes[len(opening):], 0, 0
    while True:
        byte, rest = rest[0], rest[1:]
        length |= (byte & 0x7f) << shift
        shift += 7
        if not byte & 0x80:
            break
    assert len(rest) == length + 1 and rest[-1] == 0x0b, "the server's file is cut short"
    digest = hashlib.md5(PASS_PHRASE.encode()).digest()
    key = (digest + digest[:8]).hex()
    plain = subprocess.run(["openssl", "enc", "-d", "-des-ede3", "-K", key, "-nosalt"],
                           input=base64.b64decode(rest[:-1], validate=True), capture_output=True, check=True).stdout
    return json.loads(plain.decode())


def file_of(all_data):
    """A cloud file of a progress text, as every copy of the game writes it."""
    digest = hashlib.md5(PASS_PHRASE.encode()).digest()
    key = (digest + digest[:8]).hex()
    cipher = subprocess.run(["openssl", "enc", "-des-ede3", "-K", key, "-nosalt"],
                            input=json.dumps(all_data).encode(), capture_output=True, check=True).stdout
    text = base64.b64encode(cipher)
    length, size = b"", len(text)
    while True:
        length += bytes([(size & 0x7f) | (0x80 if size > 0x7f else 0)])
        size >>= 7
        if not size:
            break
    opening = bytes([0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0])
    return opening + length + text + bytes([0x0b])


def gold_of(module_text):
    for balance in json.loads(module_text)["0"]:
        if balance["0"] == 0 and balance["1"] == 0:
            return balance["2"]
    return 0


class Device:
    def __init__(self, name, folder, url):
        self.name, self.folder, self.url = name, Path(folder) / name, url
        self.folder.mkdir()
        (self.folder / "settings.json").write_text(json.dumps({"cloudTimeOut": TIME_OUT}))

    def signed_in(self):
        return (self.folder / "account.json").exists()

    def set_aside(self):
        """The gold of each copy set aside on this device."""
        return [gold_of(json.loads(path.read_text())["PlayerMoney"])
                for path in (self.folder / "set_aside").glob("*.json")]

    def gold(self):
        if not (self.folder / "progress.db").exists():
            return 0
        with sqlite3.connect(self.folder / "progress.db") as store:
            row = store.execute("SELECT value FROM preferences WHERE key = 'PlayerMoney'").fetchone()
        return gold_of(row[0]) if row else 0

    def run(self, lines, clock, start=("until screen_main_menu 60", "ready 60")):
        """Plays the lines after the start, and answers what the game printed."""
        script = self.folder.parent / f"{self.name}.play"
        script.write_text("\n".join(["skip-tutorials", *start, *lines]) + "\n")
        environment = dict(os.environ, DUSKHOLD_TEST_SECRETS=str(self.folder / "secrets"), no_proxy="*")
        done = subprocess.run([BUILD / "duskhold_playtest", script, "--data-dir", self.folder, "--clock", str(clock)],
                              env=environment, capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            raise AssertionError(f"{self.name} failed:\n" + "\n".join(lines) + "\n" + done.stdout + done.stderr)
        return done.stdout

    def sign_in(self, password, asked):
        lines = ["tap setting_btn", "until screen_setting", "ready", "tap login_btn", "until screen_cloud_sign_in",
                 "ready", f"type server_field {self.url}", f"type user_field {USER}",
                 f"type password_field {password}", "tap sign_in_btn", "wait 3"]
        if asked:
            return lines + ["until screen_cloud_choice 30", "ready", "tap keep_cloud_btn", "wait 5",
                            "until screen_main_menu 30", "ready 30"]
        return lines + ["ready 30"]


def play(amount):
    return [f"give Gold {amount}", "focus off", "wait 1", "focus on", "wait 2", f"give Gold {amount + 1}", "wait 1"]


LOGOUT = ["tap setting_btn", "until screen_setting", "ready", "tap logout_btn", "wait 8"]
SETTINGS = ["tap setting_btn", "until screen_setting", "ready", "wait 0.5"]
# What the settings show for a failure that the transport does not name; no fault of the proxy's may show it.
GENERAL = "Syncing with your cloud did not work."
# Where the game starts with a question waiting for the player at home.
ASKED = ("until screen_main_menu 60",)


class TwoDevices(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "server").mkdir()
        self.port = free_port()
        self.start_server(PASSWORD)
        self.addCleanup(self.stop_server)
        self.proxy = FaultProxy(self.port)
        self.addCleanup(self.proxy.stop)
        url = f"http://127.0.0.1:{self.proxy.port}/"
        self.devices = [Device("first", self.root, url), Device("second", self.root, url)]
        self.server_file = self.root / "server" / "duskhold" / f"{USER}@127.0.0.1" / "PlayersData" / USER
        self.clock = 1750248000
        self.committed = 0

    def start_server(self, password):
        self.server = subprocess.Popen(
            ["rclone", "serve", "webdav", "--dir-cache-time", "0s", "--addr", f"127.0.0.1:{self.port}", "--user",
             USER, "--pass", password, self.root / "server"],
            env=dict(os.environ, RCLONE_CONFIG=str(self.root / "rclone.conf")), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_for_port(self.port)

    def stop_server(self):
        self.server.terminate()
        self.server.wait(30)
        self.folder.cleanup()

    def change_password(self, password):
        """The server comes back on the same port, taking another password."""
        self.server.terminate()
        self.server.wait(30)
        self.start_server(password)

    def server_gold(self):
        """The gold of the server's copy, which must read whole whenever there is one."""
        if not self.server_file.exists():
            return 0
        return gold_of(all_data_of(self.server_file.read_bytes())["PlayerMoney"])

    def uploaded_since(self, started, device):
        """Whether the server's copy was written by the device after that moment."""
        if not self.server_file.exists() or self.server_file.stat().st_mtime < started:
            return False
        record = json.loads(all_data_of(self.server_file.read_bytes())["PlayerSaveLoad"])
        return record["lastDeviceId"] == (device.folder / "device-id").read_text().strip()

    def round(self, device, lines, fault="ok", expect=None):
        """Runs the device under the fault, and checks what must hold whatever happened. Where the player was asked
        which progress to keep, the side not kept must be on the device, set aside."""
        self.clock += 3 * 3600
        before, server_before = device.gold(), self.server_gold()
        self.proxy.set_mode(fault)
        printed = device.run(lines, self.clock)
        self.proxy.set_mode("ok")
        after, server_after = device.gold(), self.server_gold()
        kept = "local" if "kept local" in printed else "cloud" if "kept cloud" in printed else ""
        print(f"{device.name:6} {fault:8} local {before:7} -> {after:7}  server {server_before:7} -> {server_after:7}"
              f"  {kept and 'kept ' + kept}", file=sys.stderr)
        if kept == "local":
            self.assertIn(self.committed, device.set_aside(), "the cloud's side was not set aside")
        else:
            self.assertGreaterEqual(server_after, server_before, "the server's copy went back")
            self.assertGreaterEqual(server_after, self.committed, "a copy that reached the server was lost")
        if kept == "cloud":
            self.assertIn(before, device.set_aside(), "this computer's side was not set aside")
        self.committed = server_after
        if expect != "wiped" and not kept:
            self.assertTrue(after >= before or after >= server_before, f"{device.name}'s progress went back")
        return before, after, server_before, server_after, kept

    def test_nothing_that_reached_the_server_is_lost(self):
        first, second = self.devices
        # Signs in, plays, quits; the second folder signs in and finds the progress.
        self.round(first, first.sign_in(PASSWORD, asked=False) + play(500))
        self.assertEqual(self.server_gold(), first.gold())
        self.round(second, second.sign_in(PASSWORD, asked=True) + play(70))
        self.assertGreaterEqual(second.gold(), first.gold() + 141)
        # A logout wipes the local progress only after a good upload.
        _, kept, _, _, _ = self.round(second, LOGOUT, fault="full")
        self.assertTrue(second.signed_in())
        started = time.time()
        _, wiped, _, server, _ = self.round(second, LOGOUT, expect="wiped")
        self.assertFalse(second.signed_in())
        self.assertTrue(self.uploaded_since(started, second))
        self.assertGreaterEqual(server, kept)
        self.assertLess(wiped, kept)

        draw = random.Random(SEED)
        for number in range(ROUNDS):
            device = draw.choice(self.devices)
            fault = draw.choice(["ok", "ok", *FAULTS])
            if not device.signed_in():
                refused = draw.random() < 0.25
                asked = self.server_file.exists() and not refused
                lines = device.sign_in("wrong-password" if refused else PASSWORD, asked) + play(number * 10 + 1)
                self.round(device, lines)
                self.assertEqual(device.signed_in(), not refused)
                continue
            action = draw.choice(["play", "play", "restart", "logout"])
            # Where both this device and the cloud moved on, as through a fault before, the player is asked.
            choose = [f"cloud-choose {draw.choice(['cloud', 'local'])}"]
            if action == "logout":
                started = time.time()
                before, after, server_before, _, _ = self.round(device, choose + play(number) + LOGOUT, fault,
                                                                expect="wiped")
                if device.signed_in():
                    self.assertTrue(after >= before or after >= server_before, "a failed logout wiped progress")
                else:
                    self.assertTrue(self.uploaded_since(started, device), "a logout wiped before its upload landed")
            elif action == "restart":
                self.round(device, choose + play(number) + ["restart", "until screen_main_menu 60", "ready 60"]
                           + choose + play(3), fault)
            else:
                _, after, server_before, server_after, kept = self.round(device, choose + play(number * 10 + 2),
                                                                         fault)
                if fault == "ok":
                    if kept != "local":
                        self.assertGreaterEqual(after, server_before, "a pull on a sound server did not take the copy")
                    self.assertEqual(server_after, after, "a push on a sound server did not land")
        left = sorted(path.name for path in self.server_file.parent.iterdir())
        self.assertEqual(left, [USER], "an upload that broke off left a file behind")
        print(f"{4 + ROUNDS} rounds, {len(self.proxy.requests)} requests", file=sys.stderr)


    def look(self, device, lines, fault="ok", start=("until screen_main_menu 60", "ready 60")):
        """What the device shows after the lines, under the fault."""
        self.clock += 3 * 3600
        self.proxy.set_mode(fault)
        try:
            printed = device.run(lines + ["look"], self.clock, start)
        finally:
            self.proxy.set_mode("ok")
        return printed[printed.rfind("text:"):]

    def test_the_player_is_told_and_asked(self):
        first, second = self.devices
        self.round(first, first.sign_in(PASSWORD, asked=False) + play(500))
        self.round(second, second.sign_in(PASSWORD, asked=True) + play(70))
        synced = self.server_gold()

        # The server goes away, and both play on; the settings tell that the cloud is out of reach.
        shown = self.look(first, [f"give Gold {1900 - first.gold()}", "focus off", "wait 1", "focus on", "wait 3",
                                  *SETTINGS], fault="refuse")
        self.assertIn("Your cloud cannot be reached.", shown)
        self.assertNotIn(GENERAL, shown)
        self.assertNotIn("Saved to the cloud just now", shown)
        self.look(second, [f"give Gold {1670 - second.gold()}", "focus off", "wait 1", "focus on", "wait 2"],
                  fault="refuse")
        self.assertEqual((first.gold(), second.gold(), self.server_gold()), (1900, 1670, synced))

        # Back online, the first is asked, with both sides as the player knows them, and keeps its own.
        shown = self.look(first, ["until screen_cloud_choice 60", "ready", "wait 0.5"], start=ASKED)
        self.assertIn("1900", shown)
        self.assertIn(f"{synced:.0f}", shown)
        self.assertIn("on this computer", shown)
        self.look(first, ["until screen_cloud_choice 60", "ready", "tap keep_local_btn", "wait 3", "ready"],
                  start=ASKED)
        self.assertEqual((first.gold(), self.server_gold()), (1900, 1900))
        # The second is asked too: it takes the cloud's, and its own stays, to be brought back from the settings.
        self.look(second, ["until screen_cloud_choice 60", "ready", "tap keep_cloud_btn", "wait 5",
                           "until screen_main_menu 30", "ready 30"], start=ASKED)
        self.assertEqual((second.gold(), self.server_gold()), (1900, 1900))
        shown = self.look(second, [*SETTINGS, "tap bring_back_btn", "until screen_confirm", "ready", "wait 0.5"])
        self.assertIn("1670 gold", shown)
        self.look(second, [*SETTINGS, "tap bring_back_btn", "until screen_confirm", "ready", "tap yes_btn", "wait 5",
                           "until screen_main_menu 30", "ready 30", "wait 2"])
        self.assertEqual((second.gold(), self.server_gold()), (1670, 1670))
        # And each answer holds: the next starts ask nothing, and the first takes what the second brought back.
        self.look(first, ["wait 2", "absent screen_cloud_choice"])
        self.assertEqual(first.gold(), 1670)

        # A copy that does not read, one whose records do not fit and one that lacks a module: the player is told and
        # asked at home, the file moves aside under a name that says so, syncing goes on, and the logout works.
        whole = all_data_of(self.server_file.read_bytes())
        elsewhere = json.dumps(dict(json.loads(whole["PlayerSaveLoad"]), lastDeviceId="elsewhere"))
        unfit = dict(whole, PlayerMoney="[1]", PlayerSaveLoad=elsewhere)
        missing = {name: text for name, text in dict(whole, PlayerSaveLoad=elsewhere).items() if name != "PlayerGacha"}
        for number, broken in enumerate([self.server_file.read_bytes()[:100], file_of(unfit), file_of(missing)]):
            self.server_file.write_bytes(broken)
            gold = first.gold() + 10
            self.look(first, [f"give Gold 10", "until screen_confirm 60", "ready", "text cannot be read",
                              "tap yes_btn", "wait 3", "ready"], start=ASKED)
            self.assertEqual((first.gold(), self.server_gold()), (gold, gold))
            aside = sorted(self.server_file.parent.glob(f"{USER}.unreadable-*"))
            self.assertEqual(len(aside), number + 1)
            self.assertIn(broken, [path.read_bytes() for path in aside])
        # What an upload that broke off leaves beside the file: the next good upload of this computer deletes its own,
        # and never another computer's, which may still be on its way.
        folder = self.server_file.parent
        tag = hashlib.md5((first.folder / "device-id").read_text().strip().encode()).hexdigest()[:12]
        own, others = folder / f".{USER}.{tag}-00000000000000aa.part", folder / f".{USER}.0123456789ab-00000000000000bb.part"
        own.write_bytes(b"half an upload")
        others.write_bytes(b"another computer's upload")
        shown = self.look(first, ["give Gold 5", "focus off", "wait 1", "focus on", "wait 2", *SETTINGS])
        self.assertIn("Saved to the cloud", shown)
        self.assertEqual(self.server_gold(), first.gold())
        self.assertFalse(own.exists(), "this computer's leftover stayed")
        self.assertEqual(others.read_bytes(), b"another computer's upload")
        others.unlink()
        self.server_file.write_bytes(b"garbage")
        self.look(first, ["until screen_confirm 60", "ready", "tap no_btn", "ready", "tap setting_btn",
                          "until screen_setting", "ready", "tap logout_btn", "until screen_confirm 30", "ready",
                          "wait 0.5", "text Log out anyway?", "tap yes_btn", "wait 8", "until screen_main_menu 30"],
                  start=ASKED)
        self.assertFalse(first.signed_in())
        self.assertEqual(self.server_file.read_bytes(), b"garbage")

        # The password changes on the server: the second is told at its next start, and asked for it again.
        self.server_file.unlink()
        self.change_password("a-new-password-7")
        shown = self.look(second, ["until screen_cloud_sign_in 60", "ready", "text turned the password away",
                                   "type password_field a-new-password-7", "tap sign_in_btn", "wait 3", "ready 30",
                                   *SETTINGS], start=ASKED)
        self.assertIn("Saved to the cloud just now", shown)
        self.assertNotIn("turned the password away", shown)

        # Each fault of the server, as the settings show it in its own words; never as a success, nor as the general
        # failure, since the transport tells each kind apart.
        for fault, words in [("refuse", "Your cloud cannot be reached."), ("slow", "Your cloud took too long"),
                             ("error", "Your cloud's server ran into an error."), ("full", "Your cloud has no room")]:
            shown = self.look(second, ["give Gold 3", *SETTINGS, "tap sync_btn", "wait 5", "ready 30"], fault=fault)
            self.assertIn(words, shown, fault)
            self.assertNotIn(GENERAL, shown, fault)
            self.assertNotIn("Progress saved to your cloud.", shown, fault)

        # The logout while the upload cannot go: asked, it goes all the same, with the progress set aside here.
        gold = second.gold()
        self.look(second, [*SETTINGS, "tap logout_btn", "until screen_confirm 30", "ready", "wait 0.5",
                           "text Log out anyway?", "tap yes_btn", "wait 8", "until screen_main_menu 30"],
                  fault="refuse")
        self.assertFalse(second.signed_in())
        self.assertIn(gold, second.set_aside())

        # A server whose certificate this computer does not trust is told as such at the sign-in.
        certificate, key = self.root / "server.pem", self.root / "server.key"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
                        "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                       capture_output=True, check=True)
        port = free_port()
        secure = subprocess.Popen(
            ["rclone", "serve", "webdav", "--addr", f"127.0.0.1:{port}", "--cert", certificate, "--key", key, "--user",
             USER, "--pass", PASSWORD, self.root / "server"],
            env=dict(os.environ, RCLONE_CONFIG=str(self.root / "rclone.conf")), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        try:
            wait_for_port(port)
            secure_device = Device("secure", self.root, f"https://127.0.0.1:{port}/")
            shown = self.look(secure_device, secure_device.sign_in(PASSWORD, asked=False)[:-1] + ["wait 3"])
            self.assertIn("does not trust your cloud's certificate", shown)
            self.assertFalse(secure_device.signed_in())
        finally:
            secure.terminate()
            secure.wait(30)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])
