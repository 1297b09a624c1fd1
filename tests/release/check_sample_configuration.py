#!/usr/bin/env python3
"""The sample product's two configurations as built (code page 936) agree with each other.

    check_sample_configuration.py QlxInstaller.ini Uninstall.ini

Every removal entry of the uninstall file must undo an entry of the install file, both
files must describe the same platform sections, and no list may have a gap (the
programs stop reading at the first one). Prints each disagreement; status 1 if any.
"""
import configparser
import re
import sys

PLATFORM_KEYS = ("适用平台", "平台系统", "平台语言", "注册项值", "REG_CAD位置")
INSTALLER_SECTIONS = ("基本信息", "结束进程", "卸载旧版", "文件验证", "公共文件", "注册控件", "注册类型", "快捷方式")
STARTUP_2000I = (r"\AutodeskApps\$(PrdEnName)\Loader", r"\AutodeskApps\$(PrdEnName)\Name",
                 r"\AutodeskApps\$(PrdEnName)", r"\Applications\$(PrdEnName)")
problems = []


def load(path):
    parser = configparser.RawConfigParser(delimiters=("=",), strict=True)
    parser.optionxform = str
    parser.read_string(open(path, "rb").read().decode("gbk"))
    return parser


def numbered(section, prefix):
    """The list's values from 0 on; a key after a gap is a problem."""
    keys = [k for k in section if re.fullmatch(re.escape(prefix) + r"(0|[1-9][0-9]*)", k)]
    values = [section[prefix + str(n)] for n in range(len(keys)) if prefix + str(n) in section]
    if len(values) != len(keys):
        problems.append("[%s] %s: a gap in the numbering" % (section.name, prefix))
    return values


def platforms(parser):
    names = sorted((s for s in parser.sections() if s.isdigit()), key=int)
    if names != [str(n) for n in range(len(names))]:
        problems.append("platform sections are not numbered 0, 1, ...: %s" % names)
    return names


def check_startup(section, installed, removed):
    for entry in installed:
        hive, key, _module, view = entry.split("|")
        suffixes = STARTUP_2000I if section["适用平台"].endswith("200i") else ("",)
        expected = ["|".join((hive, key + suffix, view)) for suffix in suffixes]
        if removed != expected:
            problems.append("[%s] REG_启动路径-: removal %s, expected %s" % (section.name, removed, expected))


def check_platform(install, uninstall):
    name = install.name
    for key in PLATFORM_KEYS:
        if install.get(key) != uninstall.get(key) or not install.get(key):
            problems.append("[%s] %s differs or is empty" % (name, key))
    destination = install["产品路径"].split("|")[1].replace("$(ModAppPlf)", install["适用平台"])
    if uninstall.get("产品路径") != destination:
        problems.append("[%s] 产品路径: removes %s, installs into %s" % (name, uninstall.get("产品路径"), destination))
    for prefix in ("REG_支持路径-", "REG_信任路径-"):
        if numbered(install, prefix) != numbered(uninstall, prefix) or not numbered(install, prefix):
            problems.append("[%s] %s: the two files differ" % (name, prefix))
    check_startup(install, numbered(install, "REG_启动路径-"), numbered(uninstall, "REG_启动路径-"))
    if not numbered(uninstall, "REG_菜单组-"):
        problems.append("[%s] REG_菜单组-: none" % name)


def check_uninstaller_copied(install):
    info = install["基本信息"]
    stem = r"$(SysDirPth)\$(PrdEnName)" + info["产品版本编号"] + "Uninstall"
    copied = [entry.split("|")[1] for entry in numbered(install["公共文件"], "文件-")]
    for name in (stem + ".exe", stem + ".ini"):
        if name not in copied:
            problems.append("[公共文件] nothing is copied to %s" % name)


def main():
    install, uninstall = load(sys.argv[1]), load(sys.argv[2])
    for section in INSTALLER_SECTIONS:
        if not install.has_section(section):
            problems.append("install file: no [%s]" % section)
    if len(uninstall["基本信息"]) != 10:
        problems.append("uninstall file: [基本信息] has %d keys, not 10" % len(uninstall["基本信息"]))
    sections = platforms(install)
    if sections != platforms(uninstall):
        problems.append("the files have different platform sections")
    for name in sections:
        if uninstall.has_section(name):
            check_platform(install[name], uninstall[name])
    check_uninstaller_copied(install)
    for problem in problems:
        print(problem)
    print("sample configuration: %d platform sections, %d problems" % (len(sections), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
