"""What the page must show that its tests write down themselves, in the page's
own Polish: its title, the hints of its lines, what it assumes, a few
calculations at the bench and what it says to wind for each, its drawing,
the fragment of a link, where a line must not break, and which of the
table's cases a form can hold. Numbers come from the oracles
(page_oracles.py); these are the words around them."""

import re
import urllib.parse

import under_test
from dialogue_cases import read_cases
from page_oracles import comma
from under_test import TEXTS, link_names

TITLE = "Uzwojenia transformatora przetwornicy"


# A one-letter word, and "np.", keep the word after them on their line.
HINT = " Wpisz samą liczbę, bez jednostki i\u00a0spacji."
IN_WORDS = " Wpisz liczbę cyframi, np.\u00a0%s."


def assumptions():
    """What the page says it assumes, before any answer, in one line, and what
    that means, a tap away, in its own words, with the calculator's
    constants: what 160 V is and where it is not, what a full bridge needs,
    and the flux at the converter's frequency."""
    return ("Dla półmostka z sieci 230 V, U₁ = {primary-voltage} V "
            "Strona zakłada stałe napięcie uzwojenia pierwotnego, U₁ = {primary-voltage} V: mniej więcej połowę "
            "wyprostowanego napięcia sieci 230 V (230 V × √2 ÷ 2 ≈ 163 V), czyli tyle, ile dostaje uzwojenie "
            "pierwotne przetwornicy w układzie półmostka zasilanej z sieci. Pełny mostek na tej samej sieci ma na "
            "uzwojeniu pierwotnym około 325 V: przy tych zwojach strumień w rdzeniu byłby dwa razy większy i rdzeń "
            "by się nasycił. Pełny mostek potrzebuje więc dwa razy więcej zwojów pierwotnych, 106 ÷ S, w górę do "
            "całych; zwoje wtórnego zostają takie same, a drut pierwotnego niesie połowę prądu. Przetwornica "
            "przepustowa lub zaporowa wykracza poza tę metodę. Przy innym zasilaniu, np. z akumulatora 12 V, "
            "uzwojenie do niego podłączone nie jest tym uzwojeniem pierwotnym. Przy tych zwojach szczytowa "
            "indukcja w rdzeniu zależy od częstotliwości przetwornicy: ok. 7,55 T ÷ f (f w kHz), czyli 0,15 T "
            "przy 50 kHz i 0,30 T przy 25 kHz. Podana częstotliwość pozwala sprawdzić indukcję i dobrać druty. "
            + assumed()).format_map(TEXTS)


def assumed():
    """The same in one line, as the printed sheet and the copy give it."""
    return ("Założenia: U₁ = {primary-voltage} V, prąd uzwojenia = moc × {power-scale} ÷ jego napięcie, gęstość "
            "prądu {current-density} A/mm², z₁ = {turns-constant} ÷ S (S: przekrój rdzenia w cm²).").format_map(TEXTS)


# A few calculations at the bench, and what the page says to wind for each:
# each winding's whole turns and wire from the series, the voltage that the
# whole turns give the secondary and how far over the one asked, a closer
# pair of turns where that is more than 5 %, then the notes shown, each in
# its sentence: what a closer pair costs, less than one turn, no wire, and
# the volts a turn gives on the primary as wound (per_turn).
PRIMARY, SECONDARY, VOLTAGE, CLOSER = ("Uzwojenie pierwotne", "Uzwojenie wtórne", "Napięcie z tych zwojów",
                                       "Bliższa para zwojów")
CLOSER_NOTE = "Bliższa para daje napięcie bliżej %s V, ale jej zwoje zajmą więcej miejsca w oknie."
# Folded under it, where the closer pair takes more than twice the turns.
LARGE_CORE = "To ponad dwa razy więcej zwojów pierwotnych: rdzeń jest duży jak na tak niskie napięcie."
BELOW_ONE = ("Uzwojenie wtórne wychodzi mniej niż jeden zwój (%s zw.), a nawija się całe zwoje, liczone z całych "
             "zwojów pierwotnego: %s zw. przy %s zw. pierwotnego.")


def per_turn(primary, closer=None):
    """What the note of volts per turn says: 160 V over the whole primary
    turns as the page writes a voltage (three digits, trailing zeros kept,
    as a measure's), and over the closer pair's. The turns are whole
    numbers, as the page writes them."""
    def written(number, digits):
        return comma("%.*g" % (digits, number))
    def volts(turns):
        return comma(("%#.3g" % (160 / turns)).rstrip("."))
    return "Przy %s zw. pierwotnego na zwój wypada %s V%s." % (
        written(primary, 6), volts(primary),
        "" if closer is None else " (przy %s zw.: %s V)" % (closer, volts(closer)))


BENCH = {
    # The worked example: 6 and 1 turns give 26,7 V; 13 and 1, 12,3 V.
    ("100", "10", "12"): ([
        (PRIMARY, "6 zw., drut 0,400 mm"), (SECONDARY, "1 zw., drut 1,400 mm"),
        (VOLTAGE, "26,7 V, o 122 % więcej niż 12 V"), (CLOSER, "13 zw. i 1 zw.: 12,3 V, o 3 % więcej")], [
        CLOSER_NOTE % 12, BELOW_ONE % ("0,3975", 1, 6), per_turn(6, 13)]),
    ("250,5", "6,25", "12"): ([
        (PRIMARY, "9 zw., drut 0,600 mm"), (SECONDARY, "1 zw., drut 2,240 mm"),
        (VOLTAGE, "17,8 V, o 48 % więcej niż 12 V"), (CLOSER, "13 zw. i 1 zw.: 12,3 V, o 3 % więcej")], [
        CLOSER_NOTE % 12, BELOW_ONE % ("0,636", 1, 9), per_turn(9, 13)]),
    ("500", "25,0", "24"): ([
        (PRIMARY, "3 zw., drut 0,850 mm"), (SECONDARY, "1 zw., drut 2,240 mm"),
        (VOLTAGE, "53,3 V, o 122 % więcej niż 24 V"), (CLOSER, "13 zw. i 2 zw.: 24,6 V, o 3 % więcej")], [
        CLOSER_NOTE % 24, BELOW_ONE % ("0,318", 1, 3), per_turn(3, 13)]),
    ("60", "1,2", "5"): ([
        (PRIMARY, "45 zw., drut 0,300 mm"), (SECONDARY, "2 zw., drut 1,700 mm"),
        (VOLTAGE, "7,11 V, o 42 % więcej niż 5 V"), (CLOSER, "61 zw. i 2 zw.: 5,25 V, o 5 % więcej")], [
        CLOSER_NOTE % 5, per_turn(45, 61)]),
    # The secondary from the whole primary, 2 turns, not the exact 1,5: 160 V.
    ("100", "35,3333", "100"): ([
        (PRIMARY, "2 zw., drut 0,400 mm"), (SECONDARY, "2 zw., drut 0,500 mm"),
        (VOLTAGE, "160 V, o 60 % więcej niż 100 V"), (CLOSER, "8 zw. i 5 zw.: 100 V")], [
        CLOSER_NOTE % 100, BELOW_ONE % ("0,937501", 2, 2), per_turn(2, 8)]),
    # 53 ÷ 5,3 is 10 turns, not 11.
    ("1000", "5,3", "230"): ([
        (PRIMARY, "10 zw., drut 1,250 mm"), (SECONDARY, "15 zw., drut 1,000 mm"),
        (VOLTAGE, "240 V, o 4 % więcej niż 230 V")], [per_turn(10)]),
    # 67 and 6 turns give 14,3 V, under 1 % over 14,27 V.
    ("100", "0,8", "14,27"): ([
        (PRIMARY, "67 zw., drut 0,400 mm"), (SECONDARY, "6 zw., drut 1,320 mm"),
        (VOLTAGE, "14,3 V, o mniej niż 1 % więcej niż 14,27 V")], [per_turn(67)]),
    # 50 and 9 turns give 28,8 V, as asked, though 28,8 is a float a little
    # under it; a voltage keeps every digit of its whole part, 1234 V.
    ("100", "1,06", "28,8"): ([
        (PRIMARY, "50 zw., drut 0,400 mm"), (SECONDARY, "9 zw., drut 0,900 mm"),
        (VOLTAGE, "28,8 V, tyle, ile podano")], [per_turn(50)]),
    ("100", "0,6625", "1234"): ([
        (PRIMARY, "80 zw., drut 0,400 mm"), (SECONDARY, "617 zw., drut 0,140 mm"),
        (VOLTAGE, "1234 V, tyle, ile podano")], [per_turn(80)]),
    ("1e-39", "1", "1"): ([
        (PRIMARY, "53 zw., drut cieńszy niż 0,020 mm"), (SECONDARY, "1 zw., drut cieńszy niż 0,020 mm"),
        (VOLTAGE, "3,02 V, o 202 % więcej niż 1 V"), (CLOSER, "152 zw. i 1 zw.: 1,05 V, o 5 % więcej")], [
        CLOSER_NOTE % 1, BELOW_ONE % ("0,33125", 1, 53),
        "Tak cienkiego drutu nie ma w szeregu: sprawdź moc i napięcie.", per_turn(53, 152)]),
    ("3e38", "1e-6", "1"): ([
        (PRIMARY, "5,3·10⁷ zw., drut grubszy niż 5,000 mm"), (SECONDARY, "331 250 zw., drut grubszy niż 5,000 mm"),
        (VOLTAGE, "1,00 V, tyle, ile podano")], [
        "Tak grubego drutu nie ma w szeregu: nawiń kilka cieńszych równolegle.", per_turn(5.3e7)]),
}


def wound(answers):
    """What the page shows to wind for a calculation of BENCH, line by line."""
    rows, notes = BENCH[tuple(answers)]
    return [name + " " + line for name, line in rows] + notes


def drawing(power, core_area, voltage, thicknesses, turns, said):
    """The drawing's lines of text, as a person reads them: the power above
    it, at each winding its voltage, its wire's thickness and its turns, each
    with what to wind (as the page's rules, built natively, `said`: a wire of
    the series or strands of one, both halves of a centre-tapped secondary
    and its ± rails), and the core's cross-section below it."""
    def wire(winding):
        if winding + "-strands" in said:
            return "%s × %s mm" % (said[winding + "-strands"], said[winding + "-strand-wire"])
        name = winding + "-wire"
        return said[name] + " mm" if name in said else "poza szeregiem"
    tapped = "centre-tapped" in said
    rail = "±" if tapped else ""
    secondary = said["advised-secondary-turns"]
    return ["P = %s W" % power,
            "U₁ = 160 V", "d₁ = %s mm → %s" % (thicknesses[0], wire("primary")),
            "z₁ = %s zw. → %s zw." % (turns[0], said["advised-primary-turns"]),
            "U₂ = %s%s V → %s%s V" % (rail, voltage, rail, said["advised-secondary-voltage"]),
            "d₂ = %s mm → %s" % (thicknesses[1], wire("secondary")),
            "z₂ = %s zw. → %s zw." % (turns[1], secondary + " + " + secondary if tapped else secondary),
            "S = %s cm²" % core_area]


def fragment(answers):
    """The address fragment that keeps three answers, as the page writes it."""
    return "#" + "&".join(name + "=" + urllib.parse.quote(answer, safe="-_.!~*'(),")
                          for name, answer in zip(link_names(), answers))


# Where a line may break that Polish typesetting does not let it: between a
# number and its unit, and after a one-letter word.
BAD_BREAK = re.compile(r"[0-9] (?:W|V|A|mm²?|cm²|zw\.|%)(?![\w.])|(?<![\w.])[zwioau] ")


def breaks_badly(text):
    """Each place in `text` where a line may break badly, with what is around it."""
    return [text[max(0, bad.start() - 20):bad.end() + 20] for bad in BAD_BREAK.finditer(text)]


def form_cases():
    """The table's cases a person can type into the form, with the three
    answers to type: at least three answers (the console uses nothing that
    follows the third), none endless, each of printable characters."""
    for case in read_cases(under_test.RUNNER):
        answers = case["in"].split()  # at the same blanks as the console
        # No more than three fields' worth can be typed: the console's bound
        # on blanks before an answer is not a form's.
        if case["repeat"] or len(answers) < 3 or len(case["in"]) > 4 * int(TEXTS["field-length"]):
            continue
        try:
            typed = [answer.decode() for answer in answers[:3]]
        except UnicodeDecodeError:
            continue
        if all(answer.isprintable() for answer in typed):
            yield case, typed


# The table's cases that no form holds, each for its reason.
CANNOT_FIT_A_FORM = {
    # control bytes, which a person cannot type into a field
    "control_bytes_and_quotes_at_1", "control_bytes_and_quotes_at_2", "control_bytes_and_quotes_at_3",
    "longest_too_long_line", "longest_not_a_number_line",
    # fewer than three answers
    "empty_input", "only_white_space", "input_ends_before_answer_2", "input_ends_before_answer_3",
    # input that never ends
    "endless_zero_bytes", "endless_digits", "endless_blank_lines",
    # more blanks before an answer than three fields hold
    "most_blanks_before_an_answer", "one_blank_too_many_before_an_answer",
}
