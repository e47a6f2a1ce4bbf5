import json

def compact(o):
    return json.dumps(o, ensure_ascii=False, separators=(", ", ": "))

def emit_symbol(sym, comment=None):
    lines = []
    if comment:
        for c in comment.split("\n"):
            lines.append(f"    // {c}")
    head = {k: v for k, v in sym.items() if k not in ("children",)}
    kids = sym.get("children", [])
    if not kids:
        lines.append("    " + compact(sym))
        return "\n".join(lines)
    h = compact(head)[:-1]
    lines.append("    " + h + ", \"children\": [")
    for i, k in enumerate(kids):
        if isinstance(k, str):  # a comment line
            lines.append(f"      // {k}")
            continue
        rest = [x for x in kids[i + 1:] if not isinstance(x, str)]
        lines.append("      " + compact(k) + ("," if rest else ""))
    lines.append("    ]}")
    return "\n".join(lines)

def emit_template(t, comment=None):
    lines = []
    if comment:
        for c in comment.split("\n"):
            lines.append(f"    // {c}")
    head = {k: v for k, v in t.items() if k != "shapes"}
    lines.append("    " + compact(head)[:-1] + ", \"shapes\": [")
    for i, s in enumerate(t["shapes"]):
        lines.append("      " + compact(s) + ("," if i + 1 < len(t["shapes"]) else ""))
    lines.append("    ]}")
    return "\n".join(lines)

def write_file(path, header, templates, symbols):
    out = []
    for h in header.split("\n"):
        out.append("// " + h if h else "//")
    out.append("{")
    if templates:
        out.append('  "templates": [')
        out.append(",\n".join(emit_template(t, c) for t, c in templates))
        out.append("  ],")
    out.append('  "symbols": [')
    out.append(",\n".join(emit_symbol(s, c) for s, c in symbols))
    out.append("  ]")
    out.append("}")
    open(path, "w").write("\n".join(out) + "\n")
