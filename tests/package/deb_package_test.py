#!/usr/bin/env python3
"""Builds the .deb with CPack, checks it with lintian, unpacks it into a
scratch root the way dpkg would lay it out, and runs the installed program.

usage: deb_package_test.py BUILD_DIR
"""

import glob
import gzip
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def project_version(build):
    """The version the build was configured with, from the project's one place
    (CMakeLists.txt), so that a new version needs no edit here."""
    cache = pathlib.Path(build, "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$", cache, re.M).group(1)


def main():
    build = os.path.abspath(sys.argv[1])
    release = project_version(build)
    with tempfile.TemporaryDirectory(prefix="quillbee-deb-") as scratch:
        subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"),
                        "-B", scratch], check=True, capture_output=True)
        packages = glob.glob(os.path.join(scratch, f"quillbee_{release}_*.deb"))
        check(len(packages) == 1, packages)
        package = packages[0]
        fields = subprocess.run(["dpkg-deb", "--field", package, "Package", "Version"],
                                check=True, capture_output=True, text=True).stdout
        check(fields == f"Package: quillbee\nVersion: {release}\n", fields)

        # Errors and warnings fail; lintian's informational tags do not.
        lintian = subprocess.run(["lintian", "--fail-on", "error,warning", package],
                                 capture_output=True, text=True)
        tags = [line for line in lintian.stdout.splitlines() if line[:2] in ("E:", "W:")]
        check(lintian.returncode == 0 and not tags, lintian.stdout + lintian.stderr)

        root = pathlib.Path(scratch, "root")
        subprocess.run(["dpkg-deb", "-x", package, root], check=True)
        program = root / "usr" / "bin" / "quillbee"
        docs = root / "usr" / "share" / "doc" / "quillbee"
        check((docs / "copyright").read_text().startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
            "copyright is not in the machine-readable format")
        changelog = gzip.decompress((docs / "changelog.gz").read_bytes()).decode()
        check(changelog.startswith(f"quillbee ({release}) "), changelog)
        manual = root / "usr" / "share" / "man" / "man1" / "quillbee.1.gz"
        shown = subprocess.run(["man", "-l", manual], capture_output=True, text=True,
                               env=dict(os.environ, MANWIDTH="80"))
        check(shown.returncode == 0 and "quillbee import FILE [--dry-run]" in shown.stdout,
              shown.stdout + shown.stderr)

        version = subprocess.run([program, "--version"], capture_output=True, timeout=20)
        check(version.returncode == 0
              and version.stdout.startswith(f"quillbee {release}\n".encode()),
              version)

        home = pathlib.Path(scratch, "home")
        home.mkdir()
        (home / "word.list").write_bytes("0.0.1\napple 苹果".encode())
        result = subprocess.run([program], cwd=home, input=b"3\n0\n5\n", capture_output=True,
                                timeout=20)
        check(result.returncode == 0, result)
        check("\n1   苹果   apple\n输入任意值返回\n".encode() in result.stdout, result.stdout)
        # The dictionary is found in /usr/share/quillbee from /usr/bin, its licence in copyright.
        check("ECDICT" in (docs / "copyright").read_text(), "no ECDICT licence in copyright")
        looked = subprocess.run([program, "lookup", "abandon"], cwd=home, capture_output=True,
                                timeout=20, env={k: v for k, v in os.environ.items()
                                                 if k != "QUILLBEE_DICTIONARY"})
        check(looked.returncode == 0 and "/əˈbændən/".encode() in looked.stdout, looked)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
