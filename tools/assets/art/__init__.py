"""Picture drawers, looked up by file name.

A module registers a drawer for a regular expression with `@picture`. A
drawer takes (name, width, height) and returns a cairo ImageSurface of that
size. Drawers registered with `@grouped` draw several files from one shared
drawing (the patients: one whole child cut into parts); their key function
maps a name to its group, and the drawer returns every file of the group.
"""

import re

from common import surface, text, rrect, fill_stroke, LILAC, OUTLINE

_single = []   # (regex, drawer)
_grouped = []  # (regex, key, drawer)


def picture(pattern):
    def deco(fn):
        _single.append((re.compile(pattern + r"\Z"), fn))
        return fn
    return deco


def grouped(pattern, key):
    def deco(fn):
        _grouped.append((re.compile(pattern + r"\Z"), key, fn))
        return fn
    return deco


def _load():
    from art import patients, screens, rooms, tools, fracture, dressup, drawing  # noqa: F401


def plan_groups(items):
    """Splits (name, w, h) items into jobs: one per shared drawing, one per other picture."""
    _load()
    groups = {}
    order = []
    for name, w, h in items:
        key = None
        for rx, keyfn, _ in _grouped:
            if rx.match(name):
                key = ("g", keyfn(name))
                break
        if key is None:
            key = ("s", name)
        if key not in groups:
            groups[key] = []
            order.append(key)
        groups[key].append((name, w, h))
    return [groups[k] for k in order]


def draw_group(items):
    _load()
    name0 = items[0][0]
    for rx, keyfn, fn in _grouped:
        if rx.match(name0):
            drawn = fn(keyfn(name0), {n: (w, h) for n, w, h in items})
            return [(n, w, h, drawn[n]) for n, w, h in items]
    out = []
    for name, w, h in items:
        out.append((name, w, h, draw_one(name, w, h)))
    return out


def draw_one(name, w, h):
    for rx, fn in _single:
        if rx.match(name):
            return fn(name, w, h)
    return placeholder(name, w, h)


def placeholder(name, w, h):
    """A labelled card, for a name no drawer knows yet."""
    s, ctx = surface(w, h)
    rrect(ctx, 2, 2, w - 4, h - 4, min(w, h) * 0.15)
    fill_stroke(ctx, LILAC, OUTLINE, 3)
    text(ctx, name.rsplit(".", 1)[0], w / 2, h / 2, max(8, min(h * 0.3, 24)), width=w * 0.9)
    return s
