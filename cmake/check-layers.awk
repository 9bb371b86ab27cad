# Reads the layer table (the file named by -v table, given first), then checks every quoted #include of
# the source files after it. See check-layers.sh.

function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}

function tableError(text) {
    print table ":" FNR ": " text > "/dev/stderr"
    badTable = 1
}

# The longest module whose folder holds `path`, or "" when none does.
function owner(path,    k, m, best) {
    best = ""
    for (k = 1; k <= moduleCount; ++k) {
        m = modules[k]
        if (index(path, m "/") == 1 && length(m) > length(best)) best = m
    }
    return best
}

# Resolves the names of the table into direct edges, then the allowed pairs (direct edges followed
# transitively, each module allowing itself), and rejects cycles.
function build(    k, i, j, m, name, found, top, stack, d) {
    for (k = 1; k <= moduleCount; ++k) {
        m = modules[k]
        for (i = 1; i <= namedCount[m]; ++i) {
            name = named[m, i]
            if (name in declared) {
                direct[m, ++directCount[m]] = name
                continue
            }
            found = 0
            for (j = 1; j <= moduleCount; ++j)
                if (index(modules[j], name "/") == 1) {
                    direct[m, ++directCount[m]] = modules[j]
                    found = 1
                }
            if (!found) {
                print table ":" line[m] ": " m " names " name ", which is no module or folder of modules" > "/dev/stderr"
                badTable = 1
            }
        }
    }
    for (k = 1; k <= moduleCount; ++k) {
        m = modules[k]
        allowed[m, m] = 1
        top = 0
        for (i = 1; i <= directCount[m]; ++i) stack[++top] = direct[m, i]
        while (top > 0) {
            d = stack[top--]
            if ((m, d) in allowed) continue
            allowed[m, d] = 1
            for (i = 1; i <= directCount[d]; ++i) stack[++top] = direct[d, i]
        }
    }
    for (k = 1; k <= moduleCount; ++k)
        for (j = k + 1; j <= moduleCount; ++j)
            if (((modules[k], modules[j]) in allowed) && ((modules[j], modules[k]) in allowed)) {
                print table ": " modules[k] " and " modules[j] " may include each other: the layers must not form a cycle" > "/dev/stderr"
                badTable = 1
            }
    if (badTable) exit 2
    built = 1
}

FILENAME == table {
    text = $0
    sub(/#.*/, "", text)
    if (text ~ /^[ \t]*$/) next
    colon = index(text, ":")
    if (colon == 0) {
        tableError("expected \"<module>: <modules it may include>\"")
        next
    }
    m = trim(substr(text, 1, colon - 1))
    if (m == "" || m ~ /[ \t]/) {
        tableError("a module is one folder path")
        next
    }
    if (m in declared) {
        tableError(m " is listed twice")
        next
    }
    declared[m] = 1
    line[m] = FNR
    modules[++moduleCount] = m
    n = split(substr(text, colon + 1), names, /[ \t]+/)
    for (i = 1; i <= n; ++i)
        if (names[i] != "") named[m, ++namedCount[m]] = names[i]
    next
}

FNR == 1 {
    if (!built) build()
    ++files
    from = owner(FILENAME)
    if (from == "") {
        print FILENAME ":1: no module of " table " holds this file (add its folder to the table)"
        ++errors
    }
}

/^[ \t]*#[ \t]*include[ \t]*"/ {
    if (from == "") next
    inc = $0
    sub(/^[^"]*"/, "", inc)
    sub(/".*/, "", inc)
    # A path relative to the including file would slip past the table: includes name their path from
    # the source root.
    if (inc ~ /^\.\.?\//) {
        print FILENAME ":" FNR ": #include \"" inc "\" climbs folders: name the path from the source root"
        ++errors
        next
    }
    to = owner(inc)
    if (to == "" || ((from, to) in allowed)) next
    list = ""
    for (i = 1; i <= namedCount[from]; ++i) list = list " " named[from, i]
    print FILENAME ":" FNR ": forbidden #include \"" inc "\": " from " may not include " to \
          " (" table " gives " from ":" (list == "" ? " nothing" : list) ")"
    ++errors
}

END {
    if (badTable) exit 2
    if (errors) {
        print errors " forbidden include(s); the allowed directions are in " table
        exit 1
    }
    print files " files checked: no include crosses the layers of " table
}
