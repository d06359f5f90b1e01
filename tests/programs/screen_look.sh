# Sourced by the scripts that read a program's window from screenshots, after x_session.sh: shoot
# (a screenshot of the window's client area; a Wayland session replaces it with its own tool),
# the checks of buttons.sh (check_holds, press_shown) and what changed between two screenshots
# (changed_box). Places are in the client area; rectangles are X,Y,W,H. resolve_checks finds the
# controls a check names through user_input.sh. The screenshots are
# uncompressed (PPM): a picture's bytes are its pixels, and a busy machine writes them fastest.

shoot() { import -window "$window" "ppm:$1"; } # FILE

colour() { # FILE X Y
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.g+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.b+0.5)]' info:
}

# Sets checks to the checks given, each control named in one replaced by its rectangle in the
# client area (changed:ROLE:NAME becomes changed:X,Y,W,H).
resolve_checks() { # CHECK...
    local check role control
    checks=()
    for check in "$@"; do
        case $check in
        changed:*:*)
            IFS=':' read -r _ role control <<<"$check"
            place_of "$role" "$control"
            checks+=("changed:$inside")
            ;;
        *) checks+=("$check") ;;
        esac
    done
}

# Whether the check holds between the screenshots before and after a press; if not, not_yet says
# what is there.
check_holds() { # CHECK BEFORE AFTER
    local x y w h r g b got crop
    case $1 in
    pixel:*)
        IFS=',=' read -r x y r g b <<<"${1#pixel:}"
        got=$(colour "$3" "$x" "$y")
        [ "$got" = "$r,$g,$b" ] || not_yet="pixel $x,$y is $got, expected $r,$g,$b"
        ;;
    changed:*)
        IFS=',' read -r x y w h <<<"${1#changed:}"
        crop="${w}x${h}+$x+$y"
        [ "$(differing_pixels "$2[$crop]" "$3[$crop]")" != 0 ] ||
            not_yet="the press changed nothing in $crop"
        ;;
    *) fail "unknown check $1" ;;
    esac
    [ -z "$not_yet" ]
}

# Whether the press has shown: the program still running, the screen the same as at the last
# look (the window is done drawing), and every check holding between BEFORE and AFTER, the
# screenshot taken now.
press_shown() { # BEFORE AFTER CHECK...
    local before=$1 after=$2 look check
    shift 2
    running "$app" || fail "the program ended after the press"
    screen_settled "$after" || {
        not_yet="the window was still changing"
        return 1
    }
    not_yet=
    for check in "$@"; do check_holds "$check" "$before" "$after" || return 1; done
}

# Whether the window shows the same as at the last look, kept in FILE: it is done drawing. The
# caret of a field that has the focus blinks, and on a busy machine two looks may each catch it
# in another phase: the rectangle EXCEPT, the field, is left out where given.
screen_settled() { # FILE [EXCEPT]
    shoot "$work/look.ppm"
    if [ -n "$last_look" ] && same_look "$1" "$work/look.ppm" "${2:-}"; then
        return 0
    fi
    mv "$work/look.ppm" "$1"
    last_look=$1
    return 1
}

# Whether two screenshots show the same, outside the rectangle EXCEPT if given.
same_look() { # BEFORE AFTER [EXCEPT]
    if [ -z "${3:-}" ]; then
        cmp -s "$1" "$2"
    else
        changed_box "$1" "$2" "0,0,$width,$height" "$3"
        [ -z "$box" ]
    fi
}

# Sets box to the smallest rectangle holding every pixel that differs between the screenshots
# BEFORE and AFTER within the rectangle WITHIN of the client area, leaving out the rectangle
# EXCEPT in it (if given); empty when none does.
changed_box() { # BEFORE AFTER WITHIN [EXCEPT]
    local x y w h ex ey ew eh mask=() found
    IFS=',' read -r x y w h <<<"$3"
    if [ -n "${4:-}" ]; then
        IFS=',' read -r ex ey ew eh <<<"$4"
        mask=(-fill black -draw "rectangle $((ex - x)),$((ey - y)) $((ex - x + ew - 1)),$((ey - y + eh - 1))")
    fi
    found=$(convert "$1[${w}x${h}+$x+$y]" "$2[${w}x${h}+$x+$y]" -compose difference -composite \
        +repage "${mask[@]}" \
        -colorspace gray -threshold 0 -format '%@' info: 2>/dev/null)
    box=
    # ImageMagick writes the box as WxH+X+Y, and a width of 0 when nothing differs.
    if [[ $found =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" != 0 ]; then
        box="$((x + BASH_REMATCH[3])),$((y + BASH_REMATCH[4])),${BASH_REMATCH[1]},${BASH_REMATCH[2]}"
    fi
}

# The distance between two rectangles, across and down; 0 when they touch or overlap.
distance() { # X,Y,W,H X,Y,W,H
    local ax ay aw ah bx by bw bh across down
    IFS=',' read -r ax ay aw ah <<<"$1"
    IFS=',' read -r bx by bw bh <<<"$2"
    across=$((bx - (ax + aw) > ax - (bx + bw) ? bx - (ax + aw) : ax - (bx + bw)))
    down=$((by - (ay + ah) > ay - (by + bh) ? by - (ay + ah) : ay - (by + bh)))
    echo $(((across > 0 ? across : 0) + (down > 0 ? down : 0)))
}
overlap() { # X,Y,W,H X,Y,W,H
    local ax ay aw ah bx by bw bh
    IFS=',' read -r ax ay aw ah <<<"$1"
    IFS=',' read -r bx by bw bh <<<"$2"
    ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}

# A refusal's notice goes beside the control it is about: level with it (above or below it, or
# at its left or right), over none of it, and at most this many pixels from it (a neighbouring
# field may stand between), inside the client area (width x height). Fails the test, naming
# WHAT was refused, where it is not.
readonly notice_reach=64
notice_placed() { # NOTICE CONTROL WHAT
    local x y w h cx cy cw ch
    IFS=',' read -r x y w h <<<"$1"
    IFS=',' read -r cx cy cw ch <<<"$2"
    ((x >= 0 && y >= 0 && x + w <= width && y + h <= height)) ||
        fail "the notice of $3 at $1 is not inside the ${width}x$height client area"
    ! overlap "$1" "$2" || fail "the notice of $3 at $1 covers the control at $2"
    ((x < cx + cw && cx < x + w || y < cy + ch && cy < y + h)) ||
        fail "the notice of $3 at $1 is not level with the control at $2"
    [ "$(distance "$1" "$2")" -le $notice_reach ] ||
        fail "the notice of $3 at $1 is $(distance "$1" "$2") pixels from the control at $2"
}

# Whether a notice shows: something changed in the client area outside the control since the
# screenshot BEFORE, in $work/notice.ppm taken now. Sets notice to where, and seen to when.
notice_on_screen() { # BEFORE CONTROL
    shoot "$work/notice.ppm"
    changed_box "$1" "$work/notice.ppm" "0,0,$width,$height" "$2"
    notice=$box seen=$(now_ms)
    [ -n "$notice" ] || not_yet="nothing changed beside the control"
    [ -n "$notice" ]
}

# Whether the control shows in AFTER what it showed in BEFORE: nothing in it changed but the
# blinking caret, a column at most 2 pixels wide.
control_as_before() { # BEFORE AFTER CONTROL
    local w
    changed_box "$1" "$2" "$3"
    [ -z "$box" ] && return 0
    IFS=',' read -r _ _ w _ <<<"$box"
    [ "$w" -le 2 ] && return 0
    not_yet="what the control shows changed, at $box"
    return 1
}
