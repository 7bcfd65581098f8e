#!/usr/bin/env python3
"""A pointer for a wlroots compositor that has no input devices (sway's headless backend): a
Wayland client of the virtual pointer protocol (zwlr_virtual_pointer_manager_v1), which gives
the seat a pointer while it runs. It reads commands, one a line, from standard input:

  move X Y WIDTH HEIGHT   to (X, Y) of a layout WIDTH x HEIGHT (the compositor's logical pixels,
                          fractions kept to a thousandth)
  click left|right        press and release that button
  sync                    answer "ok" once the compositor has taken everything sent before

It speaks the Wayland wire protocol itself, so it needs nothing beyond Python.
"""
import os
import socket
import struct
import sys
import time

BUTTONS = {"left": 0x110, "right": 0x111}  # BTN_LEFT, BTN_RIGHT of linux/input-event-codes.h


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 2

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload)

    def events(self):
        """Yields (object, opcode, payload) for every event read, reading as long as needed."""
        while True:
            while len(self.buffer) >= 8:
                obj, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                payload, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield obj, word & 0xFFFF, payload
            data = self.sock.recv(65536)
            if not data:
                raise SystemExit("the compositor closed the connection")
            self.buffer += data

    def roundtrip(self, handle=lambda obj, opcode, payload: None):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for obj, opcode, payload in self.events():
            if obj == callback:
                return
            handle(obj, opcode, payload)


def string(s):
    data = s.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    c = Connection()
    registry = c.new_id()
    c.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    globals_ = {}

    def on_global(obj, opcode, payload):
        if obj == registry and opcode == 0:
            name, length = struct.unpack_from("<II", payload)
            interface = payload[8:8 + length - 1].decode()
            globals_[interface] = (name, struct.unpack_from("<I", payload, 8 + length + (-length % 4))[0])

    c.roundtrip(on_global)
    if "zwlr_virtual_pointer_manager_v1" not in globals_:
        raise SystemExit("the compositor offers no virtual pointers")
    name, _ = globals_["zwlr_virtual_pointer_manager_v1"]
    manager = c.new_id()
    c.send(registry, 0, struct.pack("<I", name) + string("zwlr_virtual_pointer_manager_v1") +
           struct.pack("<II", 1, manager))  # wl_registry.bind, version 1
    pointer = c.new_id()
    c.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer, any seat
    c.roundtrip()
    print("ready", flush=True)
    start = time.monotonic()

    def now():
        return int((time.monotonic() - start) * 1000) & 0xFFFFFFFF

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            x, y, w, h = (float(v) for v in words[1:5])
            c.send(pointer, 1, struct.pack("<IIIII", now(), round(x * 1000), round(y * 1000),
                                           round(w * 1000), round(h * 1000)))  # motion_absolute
            c.send(pointer, 4)  # frame
        elif words[0] == "click":
            for state in (1, 0):
                c.send(pointer, 2, struct.pack("<III", now(), BUTTONS[words[1]], state))  # button
                c.send(pointer, 4)
        elif words[0] == "sync":
            c.roundtrip()
            print("ok", flush=True)
        else:
            raise SystemExit("unknown command: " + line.strip())


if __name__ == "__main__":
    main()
