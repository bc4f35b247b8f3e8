"""Copies the fonts out of their packages, with the licences that must travel with them."""

import shutil
from functools import partial
from pathlib import Path

from jobs import ROOT, BakeError, Job, json_job, shown

PACKAGES = ROOT / "node_modules/@expo-google-fonts"
CHINESE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
FONTS = {
    "title": [PACKAGES / "cinzel/700Bold/Cinzel_700Bold.ttf", CHINESE],
    "body": [PACKAGES / "alegreya/500Medium/Alegreya_500Medium.ttf", CHINESE],
    "body_bold": [PACKAGES / "alegreya/700Bold/Alegreya_700Bold.ttf", CHINESE],
}
LICENCES = {
    "Cinzel-OFL.txt": PACKAGES / "cinzel/LICENSE_FONT",
    "Alegreya-OFL.txt": PACKAGES / "alegreya/LICENSE_FONT",
    "WenQuanYi-copyright.txt": Path("/usr/share/doc/fonts-wqy-microhei/copyright"),
}


def plan():
    for source in sorted({source for chain in FONTS.values() for source in chain}):
        if not source.exists():
            raise BakeError(f"the font {shown(source)} is not installed")
        yield Job("fonts", None, source.name, source, [source], partial(_copy, source))
    for file, source in LICENCES.items():
        if not source.exists():
            raise BakeError(f"the licence {shown(source)} is not installed")
        yield Job("fonts", None, file, source, [source], partial(_copy, source))
    index = {name: [source.name for source in chain] for name, chain in FONTS.items()}
    yield json_job("fonts", None, "index.json", Path(__file__), index)


def _copy(source, target):
    shutil.copyfile(source, target)
