#!/usr/bin/env python3
"""Writes the built-in journal page templates, assets/templates/<name>.json, one page each in the
notebook store's form. Both language variants of a template share its layout, so they are made from
one table here; the results are committed, run this again only to change them.

Element ids are GUID-shaped (32 lower-case hex digits) and stable between runs: a photo's id names
its picture (assets/art/imagedata/photos.json) and is shared by both variants, every other id
belongs to one file.
"""
import hashlib
import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "templates"

INK = "51_51_51"
BROWN = "141_110_99"
GREEN = "46_204_113"
BLUE = "52_152_219"
PURPLE = "155_89_182"
RED = "231_76_60"

LEFT, CENTRE = 0, 1


def title(zh, en, color, y=-95, size=64):
    return {"key": "title", "pos": (0, y), "size": (820, 104), "font": size, "color": color,
            "format": CENTRE, "zh": zh, "en": en}


def prompt(key, zh, en, pos, width=880, size=40, color=INK, fmt=LEFT):
    return {"key": key, "pos": pos, "size": (width, 72), "font": size, "color": color, "format": fmt,
            "zh": zh, "en": en}


# Positions are element centres on the page (x −540..540, y 0 at the top, −1430 at the bottom).
TEMPLATES = [
    {"name": "note_template_1", "bg": 2,
     "photos": [("coffee", (-110, -560), (620, 465), 357)],
     "texts": [title("今日小记", "Today's Notes", BROWN),
               prompt("date", "____年__月__日    天气：____", "Date: ________    Weather: ______",
                      (0, -200), size=36, color=BROWN, fmt=CENTRE),
               prompt("best", "今天最开心的事：", "The best thing today:", (0, -1010)),
               prompt("note", "想对自己说：", "A note to myself:", (0, -1180))],
     "stickers": [(3, (340, -430), 200, 12), (1, (350, -760), 190, 352), (9, (380, -1330), 160, 0)]},
    {"name": "note_template_2", "bg": 1,
     "photos": [("park", (-185, -410), (560, 420), 356), ("picnic", (190, -850), (560, 420), 4)],
     "texts": [title("周末出游", "Weekend Trip", GREEN),
               prompt("where", "目的地：", "Where we went:", (300, -330), width=380, size=36),
               prompt("who", "同行的人：", "Who came along:", (300, -450), width=380, size=36),
               prompt("finds", "路上的小发现：", "Little finds on the way:", (0, -1200))],
     "stickers": [(9, (-390, -820), 170, 350), (3, (-400, -1040), 150, 0), (2, (400, -1340), 150, 8)]},
    {"name": "note_template_3", "bg": 3,
     "photos": [("cafe", (0, -520), (680, 510), 0)],
     "texts": [title("咖啡时光", "Coffee Time", BLUE),
               prompt("slow", "给自己一段慢下来的时间", "A little time to slow down", (0, -195), width=820,
                      size=36, color=BROWN, fmt=CENTRE),
               prompt("order", "今天点了：", "Today I ordered:", (0, -880)),
               prompt("mood", "此刻的心情：", "How I feel right now:", (0, -1000))],
     "stickers": [(5, (400, -360), 170, 12), (6, (-400, -740), 160, 350), (1, (390, -1300), 170, 0)]},
    {"name": "note_template_4", "bg": 4,
     "photos": [("beach", (-170, -420), (600, 450), 357), ("mountains", (170, -870), (600, 450), 3)],
     "texts": [title("旅行足迹", "Travel Footprints", PURPLE),
               prompt("first", "第一站：", "First stop:", (330, -310), width=360, size=36),
               prompt("next", "下一站：", "Next stop:", (-330, -760), width=360, size=36),
               prompt("story", "旅途中的故事：", "A story from the road:", (0, -1230))],
     "stickers": [(8, (390, -470), 170, 10), (4, (-390, -960), 170, 350), (7, (410, -1345), 140, 0)]},
    {"name": "note_template_5", "bg": 5,
     "photos": [("party", (0, -520), (680, 510), 0)],
     "texts": [title("节日派对", "Holiday Party", RED, y=-110, size=68),
               prompt("list", "派对清单：", "Party checklist:", (0, -880)),
               prompt("items", "□ 礼物    □ 美食    □ 音乐    □ 好友", "□ Gifts    □ Food    □ Music    □ Friends",
                      (0, -990)),
               prompt("wish", "新的一年，我希望：", "Next year, I wish for:", (0, -1120))],
     "stickers": [(7, (-390, -275), 180, 350), (5, (400, -740), 170, 10), (6, (-400, -1300), 160, 350)]},
]


def guid(key):
    return hashlib.md5(key.encode("utf-8")).hexdigest()


def vec(x, y, z=None):
    return {"x": x, "y": y} if z is None else {"x": x, "y": y, "z": z}


def element(element_id, pos, size, rotation, layer):
    return {"id": element_id, "position": vec(*pos), "width": size[0], "height": size[1],
            "rotation": rotation, "layer": layer, "localScale": vec(1, 1, 1), "localRotation": vec(0, 0, 0)}


def page(template, language):
    name = template["name"] + ("" if language == "zh" else "_en")
    # The editor stacks photos, then texts, then stickers, each at its layer above the background.
    layer = 0

    def next_layer():
        nonlocal layer
        layer += 1
        return layer

    photos = [dict(element(guid("photo/" + key), pos, size, rotation, next_layer()), filterID=0, mirror=False)
              for key, pos, size, rotation in template["photos"]]
    texts = [dict(element(guid(name + "/" + t["key"]), t["pos"], t["size"], 0, next_layer()), word=t[language],
                  fontSize=t["font"], color=t["color"], alpha=1, font="", format=t["format"])
             for t in template["texts"]]
    stickers = [dict(element(guid(f"{name}/sticker{i}"), pos, (side, side), rotation, next_layer()), imageID=row)
                for i, (row, pos, side, rotation) in enumerate(template["stickers"])]
    return name, {"id": 0, "noteName": None, "createTime": 0, "typeTag": 0, "litimg": None,
                  "currentBg": template["bg"], "pages": 0, "imageDatas": photos, "textDatas": texts,
                  "tagsDatas": stickers, "lineDatas": [], "tapeDatas": [], "penDatas": []}


def to_text(doc):
    """One page member a line and one element a line, so that a changed element is a changed line."""
    def one(value):
        return json.dumps(value, ensure_ascii=False)

    lines = []
    for key, value in doc.items():
        if isinstance(value, list) and value:
            items = ",\n".join("    " + one(item) for item in value)
            lines.append(f"  {one(key)}: [\n{items}\n  ]")
        else:
            lines.append(f"  {one(key)}: {one(value)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for template in TEMPLATES:
        for language in ("zh", "en"):
            name, doc = page(template, language)
            (OUT / (name + ".json")).write_text(to_text(doc), encoding="utf-8")


if __name__ == "__main__":
    main()
