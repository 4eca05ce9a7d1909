"""The player's documents against the tables: every count of tile sets, backgrounds, themes, sizes,
switches or actions written in a help page, a manual page, the AppStream text or the package's
description (in figures or in words, in any of the game's languages) is the number of rows of its
table, and every help page and manual page names each choice, each on/off option and each action,
in its language's words from translations/*.ts. Read by scripts/check-docs."""
import glob
import html
import os
import re
import xml.etree.ElementTree as ET

# The numbers as the languages write them before a plural noun; "a", "ein", "un" are left out,
# since they are articles as often as numbers.
NUMBER_WORDS = {
    "en": "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
          "seventeen eighteen nineteen twenty",
    "de": "- zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn vierzehn fünfzehn sechzehn "
          "siebzehn achtzehn neunzehn zwanzig",
    "fr": "- deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze quinze seize dix-sept "
          "dix-huit dix-neuf vingt",
    "es": "- dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce quince dieciséis "
          "diecisiete dieciocho diecinueve veinte",
}
NUMBERS = {}
for _words in NUMBER_WORDS.values():
    for _value, _word in enumerate(_words.split(), 1):
        if _word != "-":
            NUMBERS[_word] = _value

# What each table's rows are called, in every language: a count is a number right before one.
NOUNS = {
    "tile sets": r"tile sets|Steinsätze[n]?|Kachelsätze[n]?|jeux de tuiles|juegos de fichas",
    "backgrounds": r"backgrounds|Hintergründe[n]?|arrière-plans|fondos",
    "themes": r"(?:colou?r )?themes|Farbschemata|Farbschemas|Farbthemen|thèmes(?: de couleurs?)?|temas(?: de color)?",
    "sizes": r"sizes|Größen|tailles|tamaños",
    "switches": r"switches|on/off options|Schalter|Ein-/Aus-Optionen|interrupteurs|options à cocher|interruptores",
    "actions": r"actions|Aktionen|acciones",
}
_number = r"(\d+|" + "|".join(sorted(map(re.escape, NUMBERS), key=len, reverse=True)) + r")"
COUNT = re.compile(r"(?<![\w-])" + _number + r"\s+(" + "|".join(f"(?P<g{i}>{p})" for i, p in enumerate(NOUNS.values()))
                   + r")(?!\w)", re.I)


def _read(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def _block(text, start):
    """The text of the braces that open after start, matched."""
    at = text.index("{", text.index(start))
    depth, end = 0, at
    while True:
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        end += 1
        if depth == 0:
            return text[at:end]


def _noop_texts(text, context):
    return [_unquote(m) for m in re.findall(rf'QT_TRANSLATE_NOOP\("{context}",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', text)]


def _unquote(literals):
    return "".join(bytes(s, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                   for s in re.findall(r'"((?:[^"\\]|\\.)*)"', literals))


def tables(root):
    """The rows of each table, by the table's noun: a list of (context, English text) per row."""
    looks = _read(root, "catalogue/Looks.h")
    choices = _read(root, "catalogue/Choices.h")
    menus = _read(root, "catalogue/MenuCommands.h")
    bindings = _read(root, "control/Bindings.h")
    rows = {}
    for noun, table in (("tile sets", "kTileSets"), ("backgrounds", "kBackgrounds"), ("themes", "kThemes")):
        rows[noun] = [("Menu", t) for t in _noop_texts(_block(looks, f"inline constexpr std::array {table} ="), "Menu")]
    rows["sizes"] = [("", t) for t in re.findall(r'\{"([^"]+)",\s*kZoom\d+Command\}',
                                                  _block(menus, "inline constexpr std::array<MenuItem, 4> kZoomItems"))]
    switch_names = re.findall(r"\w+", _block(choices, "inline constexpr std::array kSwitches ="))
    rows["switches"] = []
    for name in switch_names:
        row = _block(choices, f"inline constexpr SwitchSetting {name}{{")
        rows["switches"].append(("Menu", _noop_texts(row, "Menu")[0]))
    kbindings = _block(bindings, "inline constexpr auto kBindings")
    rows["actions"] = [("Bindings", _unquote(m)) for m in
                       re.findall(r'\.helpText = QT_TRANSLATE_NOOP\("Bindings",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', kbindings)]
    # Rows with the same help words are one line of the list, one action.
    rows["actions"] = list(dict.fromkeys(rows["actions"]))
    return rows


def translations(root):
    """{language: {(context, source): translation}} from translations/klotzfall_<code>.ts."""
    found = {}
    for path in sorted(glob.glob(os.path.join(root, "translations", "klotzfall_*.ts"))):
        code = re.search(r"klotzfall_(\w+)\.ts$", path).group(1)
        texts = {}
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
                    texts[(name, message.findtext("source"))] = translation.text
        found[code] = texts
    return found


def shown(text):
    """A menu text as a page writes it: no mnemonic, no trailing blank."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()


def count_problems(where, text, rows):
    found = []
    for m in COUNT.finditer(text):
        number = m.group(1)
        value = int(number) if number.isdigit() else NUMBERS[number.lower()]
        noun = next(n for i, n in enumerate(NOUNS) if m.group(f"g{i}"))
        if value != len(rows[noun]):
            found.append(f"{where}: \"{m.group(0)}\": the table has {len(rows[noun])} {noun}")
    return found


def plain(page):
    """A help page's running text: no tags, no placeholders, entities read."""
    return html.unescape(re.sub(r"<!--.*?-->|<[^>]+>", " ", page, flags=re.S))


def help_page_problems(root, rows, words):
    found = []
    groups = {"tile sets": "Tileset", "backgrounds": "MAINFON", "themes": "FontColor", "sizes": "Zoom"}
    for path in sorted(glob.glob(os.path.join(root, "resources", "help", "help*.html"))):
        name = os.path.relpath(path, root)
        code = re.search(r"help(?:_(\w+))?\.html$", path).group(1) or "en"
        page = _read(root, name)
        found += count_problems(name, plain(page), rows)
        own = words.get(code, {})

        def local(context, text):
            return shown(own.get((context, text), text) if code != "en" else text)

        for noun, key in groups.items():
            if f"<!--choices:{key}-->" in page:
                continue
            for context, text in rows[noun]:
                if not re.search(rf"(?<!\w){re.escape(local(context, text))}(?!\w)", plain(page)):
                    found.append(f"{name}: names no \"{local(context, text)}\" among the {noun}, nor has <!--choices:{key}-->")
        if "<!--switches-->" not in page:
            for context, text in rows["switches"]:
                if f"<b>{html.escape(local(context, text), quote=False)}</b>" not in page:
                    found.append(f"{name}: has no line for the on/off option \"{local(context, text)}\", nor <!--switches-->")
        if "<!--keys-->" not in page:
            found.append(f"{name}: has no <!--keys-->, so no list of the actions")
        # Each item the Options list names in bold is one the Options menu has today.
        english = _noop_texts(_read(root, "catalogue/MenuCommands.h") + _read(root, "catalogue/Choices.h"), "Menu")
        menu_texts = {local("Menu", t) for t in english}
        options = page[page.find('<h3 id="options">'):]
        options = options[:options.find("</ul>")]
        for item in re.findall(r"<li><b>([^<]+)</b>", options):
            if html.unescape(item) not in menu_texts:
                found.append(f"{name}: the Options list names \"{html.unescape(item)}\", which no menu item is")
    return found


def man_page_problems(path, code, rows, words):
    """A built manual page names every row of every table, in its language."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    own = words.get(code, {})
    flat = re.sub(r"\\f[BIRP]|\\&", "", text).replace("\\~", "\u00a0").replace("\\e", "\\").replace("\\(dq", '"')
    flat = re.sub(r"\s+", " ", re.sub(r'^\.\w+ ?|"', " ", flat, flags=re.M))
    found = count_problems(path, flat, rows)
    for noun, entries in rows.items():
        for context, source in entries:
            name = shown(own.get((context, source), source) if code != "en" and context else source)
            name = re.sub(r"\s+", " ", name)
            if not re.search(r"(?<!\w)" + re.escape(name) + r"(?!\w)", flat):
                found.append(f"{path}: names no \"{name}\" among the {noun}")
    return found


def problems(root, generated=None):
    """Every place where the documents and the tables differ, as lines to print."""
    rows = tables(root)
    words = translations(root)
    found = help_page_problems(root, rows, words)
    desktop = _read(root, "resources/desktop/DesktopTexts.h")
    for text in re.findall(r'QT_TRANSLATE_NOOP3\("Desktop",\s*((?:"(?:[^"\\]|\\.)*"\s*)+),', desktop):
        found += count_problems("resources/desktop/DesktopTexts.h", _unquote(text), rows)
    for code, texts in words.items():
        for (context, source), translation in texts.items():
            if context == "Desktop":
                found += count_problems(f"translations/klotzfall_{code}.ts (Desktop: {source[:30]}...)", translation, rows)
    packaging = _read(root, "cmake/Packaging.cmake")
    description = re.search(r"CPACK_DEBIAN_PACKAGE_DESCRIPTION \[=\[(.*?)\]=\]", packaging, re.S)
    if not description:
        found.append("cmake/Packaging.cmake: no CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[...]=] to read")
    else:
        found += count_problems("cmake/Packaging.cmake", description.group(1), rows)
    if generated:
        metainfo = os.path.join(generated, "com.orvane.Klotzfall.metainfo.xml")
        pages = sorted(glob.glob(os.path.join(generated, "man", "**", "klotzfall.6"), recursive=True))
        if not os.path.isfile(metainfo) or not pages:
            found.append(f"{generated}: holds no AppStream file or no manual page (is it the build's generated-docs?)")
        else:
            with open(metainfo, encoding="utf-8") as f:
                found += count_problems(metainfo, html.unescape(f.read()), rows)
            for page in pages:
                code = os.path.basename(os.path.dirname(page))
                found += man_page_problems(page, "en" if code == "man" else code, rows, words)
    return found


def recount(text, noun, value):
    """The text with each count of the noun's rows written as value, in figures where it was in
    figures and in the same language's word where it was a word."""
    def written(m):
        if not m.group(f"g{list(NOUNS).index(noun)}"):
            return m.group(0)
        number = m.group(1)
        if number.isdigit():
            new = str(value)
        else:
            language = next(words.split() for words in NUMBER_WORDS.values() if number.lower() in words.split())
            new = language[value - 1]
            new = new.capitalize() if number[0].isupper() else new
        return new + m.group(0)[len(number):]
    return COUNT.sub(written, text)
