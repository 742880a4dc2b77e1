#!/usr/bin/env python3
"""Builds the .deb with CPack, unpacks it into a scratch root the way dpkg
would lay it out, and runs the installed program on a word list.

usage: deb_package_test.py BUILD_DIR
"""

import glob
import os
import pathlib
import subprocess
import sys
import tempfile


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="quillbee-deb-") as scratch:
        subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"),
                        "-B", scratch], check=True, capture_output=True)
        packages = glob.glob(os.path.join(scratch, "quillbee_0.0.1_*.deb"))
        assert len(packages) == 1, packages
        fields = subprocess.run(["dpkg-deb", "--field", packages[0], "Package", "Version"],
                                check=True, capture_output=True, text=True).stdout
        assert fields == "Package: quillbee\nVersion: 0.0.1\n", fields

        root = os.path.join(scratch, "root")
        subprocess.run(["dpkg-deb", "-x", packages[0], root], check=True)
        program = os.path.join(root, "usr", "bin", "quillbee")
        home = pathlib.Path(scratch, "home")
        home.mkdir()
        (home / "word.list").write_bytes("0.0.1\napple 苹果".encode())
        result = subprocess.run([program], cwd=home, input=b"3\n0\n5\n", capture_output=True,
                                timeout=20)
        assert result.returncode == 0, result
        assert "\n1   苹果   apple\n输入任意值返回\n".encode() in result.stdout, result.stdout
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
