"""Merges the texts, written by feature with all languages side by side, into the files that the game reads."""

from collections import namedtuple

from .build import ContentError, read_json

Language = namedtuple("Language", "code column name")

LANGUAGES = [
    Language("en", "en", "English"),
    Language("zh", "ch", "ChineseSimplified"),
    Language("ja", "jp", "Japanese"),
    Language("de", "de", "German"),
    Language("ru", "ru", "Russian"),
    Language("fr", "fr", "French"),
    Language("ko", "kr", "Korean"),
    Language("pt", "pt", "Portuguese"),
    Language("es", "es", "Spanish"),
]
CODES = {language.code for language in LANGUAGES}


def fault_of(text):
    if not isinstance(text, dict):
        return "is not an object of languages"
    if missing := [code for code in sorted(CODES) if not isinstance(text.get(code), str) or not text[code]]:
        return f"lacks {', '.join(missing)}"
    if unknown := sorted(text.keys() - CODES):
        return f"has the unknown language {', '.join(unknown)}"
    return None


def read_texts(build, folder, is_key):
    texts, origins = {}, {}
    for path in build.sources(f"texts/{folder}/*.json"):
        for key, text in (build.attempt(read_json, path) or {}).items():
            if key in origins:
                fault = f"is also defined in {origins[key]}"
            else:
                fault = fault_of(text) if is_key(key) else "is not a valid id"
            if fault:
                build.errors.append(ContentError(path, f'text "{key}" {fault}'))
            else:
                texts[key], origins[key] = text, path
    return texts


def merge_window_texts(build):
    texts = read_texts(build, "windows", lambda key: key.isdecimal() and key == str(int(key)))
    rows = [{"id": int(key)} | {language.column: texts[key][language.code] for language in LANGUAGES}
            for key in sorted(texts, key=int)]
    build.emit_json("tables/LanguageData.json", rows)


def merge_board_texts(build):
    texts = read_texts(build, "board", bool)
    for language in LANGUAGES:
        entries = [{"key": key, "value": text[language.code]} for key, text in texts.items()]
        build.emit_json(f"texts/board/{language.name}.json", {"datas": entries})
