#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page and the shell completions name exactly the commands and
options that `tavrin --help` lists.

    check_help_docs.py TAVRIN MANUAL_PAGE COMPLETIONS_DIR
"""
import re
import subprocess
import sys
from pathlib import Path


def help_words(tavrin):
    text = subprocess.run([tavrin, "--help"], check=True, capture_output=True, text=True,
                          env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}).stdout
    commands, options = set(), set()
    section = None
    for line in text.splitlines():
        if line.rstrip().endswith(":") and not line.startswith(" "):
            section = line.strip()
            continue
        if not line.strip():
            if section == "Commands:":
                section = None
            continue
        if section == "Commands:":
            match = re.match(r"  ([a-z][a-z-]*)\b", line)
            if match:
                commands.add(match.group(1))
        elif section == "Options:":
            # The option names before the description: "-h, --help" or "--home <dir>".
            names = re.split(r"\s{2,}", line.strip())[0]
            options.update(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", names))
    if not commands or not options:
        sys.exit(f"no commands or options found in tavrin --help:\n{text}")
    return commands, options


def man_sections(path):
    sections, name = {}, None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            sections[name] = []
        elif name:
            sections[name].append(line)
    return sections


def man_tags(lines):
    """The tag lines of the section's .TP paragraphs."""
    return [lines[i + 1] for i, line in enumerate(lines[:-1]) if line.strip() == ".TP"]


def man_words(path):
    sections = man_sections(path)
    commands = {re.sub(r"^\.BR? ", "", tag).split()[0].strip('"') for tag in man_tags(sections["COMMANDS"])}
    options = set()
    for tag in man_tags(sections["OPTIONS"]):
        options.update(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", tag.replace("\\-", "-")))
    return commands, options


def main():
    tavrin, manual, completions = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    commands, options = help_words(tavrin)
    failures = []

    man_commands, man_options = man_words(manual)
    if man_commands != commands:
        failures.append(f"tavrin.1 COMMANDS: {sorted(man_commands)}, --help: {sorted(commands)}")
    if man_options != options:
        failures.append(f"tavrin.1 OPTIONS: {sorted(man_options)}, --help: {sorted(options)}")

    # Each completion names every command and option; long options by
    # their name, since fish writes "-l home" for --home.
    for name in ("tavrin.bash", "_tavrin", "tavrin.fish"):
        text = (completions / name).read_text(encoding="utf-8")
        words = {word.lstrip("-") for word in re.findall(r"[\w-]+", text)}
        missing = sorted(c for c in commands if c not in words)
        missing += sorted(o for o in options if o.lstrip("-") not in words)
        if missing:
            failures.append(f"{name} lacks {missing}")

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
