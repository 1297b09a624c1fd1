"""Every page of both programs as it is designed: its controls in the order the page
creates them, each with its kind, its place in twips (left, top, width, height) and its
text. The text is a string to match exactly (leading blanks of a header title may be
dropped by the label to keep the title on one line), a compiled pattern for a text the
program sets at run time, or None where the text is not the page's own (a typed path,
the agreement, a picture).

The pages are reached by walking the sample product: QLX4.0 of 青龙系列, every version
ticked that can be.
"""
import re

PAGE = (7425, 5430)
FOLDER_PAGE = (7395, 5400)
WEB_LINK = "更多软件点击www.example.com"
PRODUCT = "QLX4.0"

# What every page shares: buttons at x = 3000, 4440, 5880 and y = 4920, 1095 x 315; the
# separator at y = 4680 across the page; on the middle pages the header band (bold title,
# prompt, the picture at its right end and the line at y = 885); on the welcome and finish
# pages the picture down the left side. The web link sits right-aligned above the
# separator, starting right of the side picture.


def button(slot, caption):
    return ("command%d" % (slot + 1), "push", (3000 + 1440 * slot, 4920, 1095, 315), caption)


def web_link(page_width):
    return ("LabelWeb", "static", (2700, 4410, page_width - 2700 - 120, 225), WEB_LINK)


def separator(page_width):
    return ("Line1", "static", (0, 4680, page_width, 0), "")


def header(title, prompt, page_width=PAGE[0]):
    # The prompt starts one pixel left of the page, as designed, and reaches down to the
    # header line and right to the picture, so no strip of the page's grey shows inside
    # the white band.
    return [
        ("Label2", "static", (0, 0, 6270, 555), title),
        ("Label3", "static", (-15, 480, 6285, 405), prompt),
        ("Picture1", "picture", (6270, 0, page_width - 6270, 885), None),
        ("Line2", "static", (0, 885, page_width, 0), ""),
        separator(page_width),
        web_link(page_width),
    ]


def middle_page(title, prompt, page_width=PAGE[0], captions=("<返回(B)", "下一步<N>", "取消(C)")):
    return header(title, prompt, page_width) + [button(i, c) for i, c in enumerate(captions)]


def side_page(next_caption):
    return [
        ("Picture1", "picture", (0, 0, 2490, 4680), None),
        separator(PAGE[0]),
        web_link(PAGE[0]),
        button(0, "<返回(B)"),
        button(1, next_caption),
        button(2, "取消(C)"),
    ]


def side_title(text):
    return ("Label1", "static", (2700, 360, 4500, 420), text)


def progress_page(heading, status):
    return header(heading, "   请稍候...") + [
        ("Label1", "static", (315, 2085, 4530, 255), status),
        ("ProgressBar1", "progress", (285, 2460, 6765, 345), ""),
        button(2, "取消(C)"),
    ]


def finish_page(done_label, thanks_label, program, done_suffix):
    return side_page("完成<F>") + [
        (done_label, "static", (2700, 1080, 4500, 480), PRODUCT + done_suffix),
        (thanks_label, "static", (2700, 1740, 4500, 480), "感谢您选择" + PRODUCT + "。"),
        ("Check1", "check", (2700, 3900, 2400, 255), "了解更多软件"),
        side_title(program + "成功"),
        ("Label4", "static", (2700, 2400, 4500, 480), '请单击"完成"退出该%s程序。' % program),
    ]


SHOWN_MB = re.compile(r"^[0-9]*\.[0-9]{1,3}$")

INSTALLER = {
    "Form1": (PAGE, side_page("下一步<N>") + [
        side_title("欢迎"),
        ("Label2", "static", (2700, 1080, 4500, 480), "欢迎使用 QLX4.0 安装程序。"),
        ("Label3", "static", (2700, 1740, 4500, 480), "强烈建议您在继续该安装之前，退出所有的Windows程序。"),
        ("Label4", "static", (2700, 2400, 4500, 720),
         '如果您有任何其他程序正在运行，请单击"取消"，关闭程序，然后再次运行该安装程序。'),
        ("Label5", "static", (2700, 3300, 4500, 480), '否则，请单击"下一步"继续。'),
    ]),
    "Form2": (PAGE, middle_page(" " * 59 + "许可协议", "   请仔细阅读以下许可协议。") + [
        ("Text1", "edit", (240, 1005, 6945, 2640), None),
        ("Option1", "option", (360, 3735, 4500, 255), "我同意该许可协议的条款"),
        ("Option2", "option", (360, 4035, 4500, 255), "我不同意该许可协议的条款"),
    ]),
    "Form3": (PAGE, middle_page(" " * 58 + "用户信息", '   请输入您的用户信息，并单击"下一步"继续。') + [
        ("Text1", "edit", (2040, 1725, 3900, 300), None),
        ("Text2", "edit", (2040, 2445, 3900, 300), None),
        ("Label4", "static", (1200, 1770, 840, 255), "名称："),
        ("Label5", "static", (1200, 2490, 840, 255), "公司："),
    ]),
    "Form4": (PAGE, middle_page(" " * 59 + "选择安装", "   请选择您要安装的版本。") + [
        ("List1", "list", (240, 1005, 6945, 3240), ""),
    ]),
    "Form7": (FOLDER_PAGE, middle_page(" " * 59 + "安装文件夹", "   请选择安装文件夹。", FOLDER_PAGE[0]) + [
        ("Text1", "edit", (360, 2085, 5205, 300), None),
        ("command4", "push", (5760, 2085, 1215, 315), "更改(H)..."),
        ("Label7", "static", (2760, 2910, 1500, 255), SHOWN_MB),
        ("Label8", "static", (2760, 3270, 1500, 255), SHOWN_MB),
        ("Label4", "static", (360, 1140, 6615, 600),
         '该软件将安装到下面列出的文件夹中。要安装到不同的文件夹请键入一个新的路径，或单击"更改"来浏览一个存在的文件夹。'),
        ("Label5", "static", (360, 2910, 2400, 255), "需要驱动器空间："),
        ("Label6", "static", (360, 3270, 2400, 255), "选定驱动器中的可用空间："),
        ("Label9", "static", (4320, 2910, 600, 255), "MB"),
        ("Label10", "static", (4320, 3270, 600, 255), "MB"),
    ]),
    "Form5": (PAGE, progress_page(re.compile(r"^ *正在为AutoCAD\w+安装QLX4\.0。$"), "正在写入注册信息......")),
    "Form6": (PAGE, finish_page("Label2", "Label3", "安装", "安装已完成。")),
}

UNINSTALLER = {
    "Form7": (PAGE, middle_page(" " * 62 + "选择卸载", "   请选择您要卸载的版本。") + [
        ("List1", "list", (240, 1005, 6945, 3240), ""),
    ]),
    "Form9": (PAGE, progress_page(re.compile(r"^ *正在为AutoCAD\w+卸载QLX4\.0。$"), re.compile(r"^正在\S+$"))),
    "Form8": (PAGE, finish_page("Label6", "Label5", "卸载", "卸载已完成。")),
}

PROGRAMS = {"installer": INSTALLER, "uninstaller": UNINSTALLER}
