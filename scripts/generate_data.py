#!/usr/bin/env python3
"""Turns the vendored PokeAPI tables (data/pokeapi) into the read-only C++
tables of src/core/data/pokedata_tables.cpp: species as of Generations 3-4, the
places of each game and their encounter slots.

    python3 scripts/generate_data.py           # writes the file
    python3 scripts/generate_data.py --check   # exit 1 if the file is stale

The file is kept in the repository, so a build needs no Python; a test runs
--check so that a change of the tables or of this script cannot go unseen.
"""
import csv
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "pokeapi")
OUTPUT = os.path.join(ROOT, "src", "core", "data", "pokedata_tables.cpp")
# Japanese names the source lacks: locations by identifier, area parts by
# their English text (data/names_ja/).
NAMES_JA = os.path.join(ROOT, "data", "names_ja")

EN, JA_KANA, JA = "9", "1", "11"
GENERATION = 4  # stats, types and abilities as of this generation
GAMES = {7: "Ruby", 8: "Sapphire", 9: "Emerald", 10: "FireRed", 11: "LeafGreen",
         12: "Diamond", 13: "Pearl", 14: "Platinum", 15: "HeartGold", 16: "SoulSilver"}
GAME_ORDER = list(GAMES)
# Encounter kinds in Velmora's order, from the source's encounter methods
# (the Bug-Catching Contest is walking with its condition).
KINDS = {1: 0, 5: 1, 2: 2, 3: 3, 4: 4, 6: 5, 7: 6}
BUG_CONTEST = 7
NO_EGGS, DITTO_GROUP = "15", "13"  # egg groups
GENDER_THRESHOLDS = {-1: 255, 0: 0, 1: 31, 2: 63, 4: 127, 6: 191, 8: 254}

# The conditions a player sets, packed into 16 bits: (shift, {value: code}).
# Code 0 is "any"; the others are what the Velmora API names.
SETTABLE = {
    "time": (0, {"time-morning": 1, "time-day": 2, "time-night": 3}),
    "swarm": (2, {"swarm-yes": 1, "swarm-no": 2}),
    "radar": (4, {"radar-on": 1, "radar-off": 2}),
    "slot2": (6, {"slot2-none": 1, "slot2-ruby": 2, "slot2-sapphire": 3, "slot2-emerald": 4,
                  "slot2-firered": 5, "slot2-leafgreen": 6}),
    "radio": (9, {"radio-off": 1, "radio-hoenn": 2, "radio-sinnoh": 3}),
    "headbutt-tree": (11, {"headbutt-tree-common": 1, "headbutt-tree-rare": 2, "headbutt-tree-secret": 3}),
}


def rows(name):
    with open(os.path.join(SOURCE, name + ".csv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def cpp_string(text):
    out = '"'
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif ord(ch) < 0x20:
            out += "\\x%02x" % ord(ch)
        else:
            out += ch
    return out + '"'


def as_of_generation(current, past, key):
    """The value as of GENERATION: a past row holds until its generation, so
    the past row of the lowest generation at or after GENERATION wins."""
    best = {}
    for r in past:
        g = int(r["generation_id"])
        if g >= GENERATION:
            k = key(r)
            if k not in best or g < best[k][0]:
                best[k] = (g, r)
    merged = dict(current)
    for k, (_, r) in best.items():
        merged[k] = r
    return merged


def names_by(table, id_field, languages=(JA, JA_KANA)):
    out = {}
    for lang in reversed(languages):
        for r in table:
            if r["local_language_id"] == lang and r["name"]:
                out[r[id_field]] = r["name"]
    return out


def species_tables():
    en = names_by(rows("pokemon_species_names"), "pokemon_species_id", (EN,))
    ja = names_by(rows("pokemon_species_names"), "pokemon_species_id")
    gender = {r["id"]: int(r["gender_rate"]) for r in rows("pokemon_species")}
    pokemon_of = {r["species_id"]: r["id"] for r in rows("pokemon") if r["is_default"] == "1"}
    stats = as_of_generation({(r["pokemon_id"], r["stat_id"]): r for r in rows("pokemon_stats")},
                             rows("pokemon_stats_past"), lambda r: (r["pokemon_id"], r["stat_id"]))
    current_types = defaultdict(dict)
    for r in rows("pokemon_types"):
        current_types[r["pokemon_id"]][r["slot"]] = r["type_id"]
    past_types = defaultdict(lambda: defaultdict(dict))
    for r in rows("pokemon_types_past"):
        past_types[r["pokemon_id"]][int(r["generation_id"])][r["slot"]] = r["type_id"]
    abilities = as_of_generation({(r["pokemon_id"], r["slot"]): r for r in rows("pokemon_abilities")},
                                 rows("pokemon_abilities_past"), lambda r: (r["pokemon_id"], r["slot"]))
    out = []
    for number in range(1, 494):
        s = str(number)
        p = pokemon_of[s]
        base = [int(stats[(p, str(k))]["base_stat"]) for k in range(1, 7)]
        # A past type set replaces the whole set (Clefairy: Normal, not Fairy).
        types = current_types[p]
        later = sorted(g for g in past_types[p] if g >= GENERATION)
        if later:
            types = past_types[p][later[0]]
        t1 = int(types["1"])
        t2 = int(types.get("2", types["1"]))
        ab = []
        for slot in ("1", "2"):
            r = abilities.get((p, slot))
            ab.append(int(r["ability_id"]) if r and r["ability_id"] else 0)
        out.append((number, ja[s], en[s], base, GENDER_THRESHOLDS[gender[s]], t1, t2, ab) + egg_species(s))
    return out


def egg_species(number, cache={}):
    """The egg a mother (or a parent with Ditto) of the species gives: without
    and with the family's incense held; 0 for one that cannot breed."""
    if not cache:
        species = {r["id"]: r for r in rows("pokemon_species")}
        incense = {r["id"]: r["baby_trigger_item_id"] for r in rows("evolution_chains")}
        groups = defaultdict(set)
        for r in rows("pokemon_egg_groups"):
            groups[r["species_id"]].add(r["egg_group_id"])
        for s, r in species.items():
            if int(s) > 493:
                continue
            if groups[s] & {NO_EGGS, DITTO_GROUP}:
                cache[s] = (0, 0)
                continue
            line = [s]
            while species[line[-1]]["evolves_from_species_id"]:
                line.append(species[line[-1]]["evolves_from_species_id"])
            first = line[-1]
            # An incense baby hatches only when a parent holds the incense;
            # without it the egg is the stage after the baby.
            plain = line[-2] if species[first]["is_baby"] == "1" and incense[r["evolution_chain_id"]] else first
            cache[s] = (int(plain), int(first))
        # Manaphy's eggs hatch Phione (no evolution links the two).
        cache["490"] = (489, 489)
    return cache[number]


# Where pokemon_items disagrees with the games: species -> (common, rare)
# item ids in every Generation 4 game. Source: each species' data in pret's
# decompilations of Platinum and HeartGold/SoulSilver, where Electabuzz and
# Magmar have the common slot empty and their evolution item in the rare slot
# (5 %); PokeAPI gives some versions rarity 50 and HeartGold/SoulSilver none
# (its README names the fault).
HELD_ITEM_CORRECTIONS = {125: (None, "299"), 126: (None, "300")}


def held_items():
    """The items wild creatures of Generation 4 hold, by game and species:
    (common, rare) as indices into the item list (1-based, 0 none), the same
    item twice for one always held; and the item list."""
    names = rows("item_names")
    en = names_by(names, "item_id", (EN,))
    ja = names_by(names, "item_id", (JA_KANA, JA))
    index = {r["item_id"]: int(r["game_index"]) for r in rows("item_game_indices") if r["generation_id"] == "4"}
    species_of = {r["id"]: int(r["species_id"]) for r in rows("pokemon") if r["is_default"] == "1"}
    held = defaultdict(lambda: [None, None])
    for r in rows("pokemon_items"):
        version = int(r["version_id"])
        number = species_of.get(r["pokemon_id"])
        if version not in GAMES or GAME_ORDER.index(version) < 5 or number is None or number > 493:
            continue
        rarity = int(r["rarity"])
        slot = held[(GAME_ORDER.index(version), number)]
        if rarity == 100:
            slot[0] = slot[1] = r["item_id"]
        elif rarity == 50:
            slot[0] = r["item_id"]
        elif rarity == 5:
            slot[1] = r["item_id"]
        else:
            raise ValueError("unknown rarity %d" % rarity)
    for number, items in HELD_ITEM_CORRECTIONS.items():
        for game in range(5, len(GAME_ORDER)):
            held[(game, number)] = list(items)
    used = sorted({i for pair in held.values() for i in pair if i}, key=lambda i: index[i])
    position = {item: k + 1 for k, item in enumerate(used)}
    records = sorted((game, number, position.get(c, 0), position.get(r, 0))
                     for (game, number), (c, r) in held.items())
    return records, [(index[i], ja[i], en[i]) for i in used]


def route_number(identifier):
    parts = identifier.split("-")
    if len(parts) >= 2 and parts[-2] == "route" and parts[-1].isdigit():
        return int(parts[-1])
    return None


def encounter_tables():
    slots = {r["id"]: r for r in rows("encounter_slots")}
    values = {r["id"]: r for r in rows("encounter_condition_values")}
    condition_names = {r["id"]: r["identifier"] for r in rows("encounter_conditions")}
    defaults = defaultdict(set)
    for v in values.values():
        if v["is_default"] == "1":
            defaults[condition_names[v["encounter_condition_id"]]].add(v["identifier"])
    conditions_of = defaultdict(dict)
    for r in rows("encounter_condition_value_map"):
        v = values[r["encounter_condition_value_id"]]
        conditions_of[r["encounter_id"]][condition_names[v["encounter_condition_id"]]] = v["identifier"]

    # (game, area, kind) -> slot -> [(encounter id, species, min, max, conditions)]
    tables = defaultdict(lambda: defaultdict(list))
    slot_count = {}
    for e in rows("encounters"):
        game = int(e["version_id"])
        slot = slots[e["encounter_slot_id"]]
        method = int(slot["encounter_method_id"])
        if game not in GAMES or method not in KINDS:
            continue
        conds = dict(conditions_of[e["id"]])
        kind = KINDS[method]
        contest = conds.pop("bug-catching-contest", None)
        if contest == "bug-catching-contest-yes":
            kind = BUG_CONTEST
        key = (game, int(e["location_area_id"]), kind)
        index = int(slot["slot"]) - 1  # the source counts from 1
        tables[key][index].append((int(e["id"]), int(e["pokemon_id"]), int(e["min_level"]),
                                   int(e["max_level"]), conds))
        slot_count[key] = max(slot_count.get(key, 0), index + 1)

    # Conditions no option sets take the data set's default value, or, where
    # a slot has no row with a default value, the value of its first row.
    resolved = {}
    for key, by_slot in tables.items():
        out = []
        for index in sorted(by_slot):
            candidates = by_slot[index]
            chosen = {}
            for c in {c for _, _, _, _, conds in candidates for c in conds if c not in SETTABLE}:
                having = [conds[c] for _, _, _, _, conds in sorted(candidates) if c in conds]
                default = [v for v in having if v in defaults[c]]
                chosen[c] = default[0] if default else having[0]
            for eid, species, lo, hi, conds in sorted(candidates):
                if any(conds[c] != chosen[c] for c in conds if c not in SETTABLE):
                    continue
                when = 0
                for c, v in conds.items():
                    if c in SETTABLE:
                        shift, codes = SETTABLE[c]
                        when |= codes[v] << shift
                out.append((index, species, lo, hi, when))
        if key[2] == BUG_CONTEST:
            # The data set numbers the contest's slots 4-7 Paras, Venonat,
            # Butterfree, Beedrill; in the game (the field's published
            # contest rows of independent tools agree) they are Butterfree,
            # Beedrill, Venonat, Paras.
            order = {4: 7, 5: 6, 6: 4, 7: 5}
            out = sorted(((order.get(i, i), sp, lo, hi, when) for i, sp, lo, hi, when in out),
                         key=lambda r: r[0])
        resolved[key] = out
    return resolved, slot_count


def half_width_digits(text):
    return text.translate({0xFF10 + k: ord("0") + k for k in range(10)})


def game_style(name):
    """One form for Japanese names: half-width digits, routes as 101番道路."""
    return half_width_digits(name).replace("ばんどうろ", "番道路").replace("ばんすいどう", "番水道")


def project_table(name, key, value):
    with open(os.path.join(NAMES_JA, name + ".csv"), encoding="utf-8", newline="") as f:
        return {r[key]: r[value] for r in csv.DictReader(f)}


def area_part(prose, identifier, location_en):
    """The part of a location an area is ("2F", "north, towards Pewter City"),
    or None for the whole location. The source writes an area's prose as the
    location's name with the part in brackets or after it, sometimes with
    Mount for Mt. or Road for Route."""
    if prose:
        bracketed = re.match(r"^.*? \((.*)\)$", prose)
        if bracketed:
            return bracketed.group(1)
        rest = None
        for name in (location_en, location_en.replace("Mt. ", "Mount "), location_en.replace("Route ", "Road "),
                     re.sub(r"^(Johto|Kanto) ", "", location_en)):
            if prose.lower().startswith(name.lower()):
                rest = prose[len(name):].strip(" ,")
                break
        if rest is None:
            return prose
        if rest and rest != "area":
            return rest
    if not identifier:
        return None
    if re.match(r"^b?\d+f$", identifier):
        return identifier.upper()
    return identifier.replace("-", " ")


def area_part_ja(part, table):
    if part in table:
        return table[part]
    if re.match(r"^(B?\d+F)( [A-E])?$", part) or re.match(r"^[A-I]$", part):
        return part
    room = re.match(r"^room (\d+)$", part)
    if room:
        return "へや" + room.group(1)
    raise ValueError("no Japanese for the area part %r: add it to data/names_ja/areas.csv" % part)


def place_tables(used_areas):
    areas = {r["id"]: r for r in rows("location_areas")}
    locations = {r["id"]: r for r in rows("locations")}
    loc_en = names_by(rows("location_names"), "location_id", (EN,))
    # Kana first: the games of these generations write no kanji.
    loc_ja = names_by(rows("location_names"), "location_id", (JA_KANA, JA))
    ours = project_table("locations", "identifier", "name_ja")
    parts_ja = project_table("areas", "part_en", "part_ja")
    area_en = names_by(rows("location_area_prose"), "location_area_id", (EN,))
    areas_of = defaultdict(int)
    for a in areas.values():
        areas_of[a["location_id"]] += 1
    out = {}
    for area in sorted(used_areas):
        a = areas[str(area)]
        loc = a["location_id"]
        identifier = locations[loc]["identifier"]
        # The source names every location but one in English (mirage-island).
        en = loc_en.get(loc) or identifier.replace("-", " ").title()
        ja = loc_ja.get(loc) or ours.get(identifier)
        if ja is None:
            number = route_number(identifier)
            if number is None:
                raise ValueError("no Japanese name for %s: add it to data/names_ja/locations.csv" % identifier)
            ja = "%d番%s" % (number, "水道" if "sea-route" in identifier else "道路")
        ja = game_style(ja)
        part = area_part(area_en.get(str(area)), a["identifier"], en) if areas_of[loc] > 1 else None
        if part:
            part = re.sub(r"\bRoad (\d+)", r"Route \1", part)
            out[area] = ("%s (%s)" % (en, part), "%s %s" % (ja, area_part_ja(part, parts_ja)))
        else:
            out[area] = (en, ja)
    return out


def generate():
    species = species_tables()
    tables, slot_count = encounter_tables()
    places = place_tables({area for _, area, _ in tables})
    rates = {}
    for r in rows("location_area_encounter_rates"):
        method = int(r["encounter_method_id"])
        if method in KINDS:
            rates[(int(r["version_id"]), int(r["location_area_id"]), KINDS[method])] = int(r["rate"])
    type_ids = {r["id"]: r["identifier"] for r in rows("types")}
    ability_en = names_by(rows("ability_names"), "ability_id", (EN,))
    ability_ja = names_by(rows("ability_names"), "ability_id")
    max_ability = max(max(s[7]) for s in species)

    lines = []
    w = lines.append
    w("// Generated by scripts/generate_data.py from data/pokeapi (PokeAPI's tables,")
    w("// see data/pokeapi/SOURCE.md). Do not edit: run the script again.")
    w('#include "core/data/pokedata_tables.h"')
    w("")
    w("namespace velmora::data::tables {")
    w("")
    w("const char* const kTypeIds[] = {%s};" % ", ".join(
        cpp_string(type_ids[str(t)]) for t in range(1, 19)))
    w("")
    w("const AbilityRecord kAbilities[] = {")
    w('    {"", ""},')
    for a in range(1, max_ability + 1):
        w("    {%s, %s}," % (cpp_string(ability_ja.get(str(a), ability_en[str(a)])), cpp_string(ability_en[str(a)])))
    w("};")
    w("const int kAbilityCount = %d;" % (max_ability + 1))
    w("")
    w("const SpeciesRecord kSpecies[] = {")
    for number, ja, en, base, threshold, t1, t2, ab, egg, egg_incense in species:
        w("    {%s, %s, {%s}, %d, %d, %d, {%d, %d}, %d, %d}," % (
            cpp_string(ja), cpp_string(en), ", ".join(map(str, base)), threshold, t1, t2, ab[0], ab[1],
            egg, egg_incense))
    w("};")
    w("const int kSpeciesCount = %d;" % len(species))
    w("")
    held, items = held_items()
    w("const ItemRecord kItems[] = {")
    w('    {0, "", ""},')
    for number, ja, en in items:
        w("    {%d, %s, %s}," % (number, cpp_string(ja), cpp_string(en)))
    w("};")
    w("const int kItemCount = %d;" % (len(items) + 1))
    w("")
    w("const HeldItemsRecord kHeldItems[] = {")
    for game, number, common, rare in held:
        w("    {%d, %d, %d, %d}," % (game, number, common, rare))
    w("};")
    w("const int kHeldItemsCount = %d;" % len(held))
    w("")
    area_ids = sorted(places)
    w("const PlaceRecord kPlaces[] = {")
    for area in area_ids:
        en, ja = places[area]
        w("    {%d, %s, %s}," % (area, cpp_string(en), cpp_string(ja)))
    w("};")
    w("const int kPlaceCount = %d;" % len(area_ids))
    w("")
    place_index = {area: k for k, area in enumerate(area_ids)}
    keys = sorted(tables, key=lambda k: (GAME_ORDER.index(k[0]), k[1], k[2]))
    # Paired games (Diamond and Pearl, HeartGold and SoulSilver, …) share most
    # tables: a table whose rows equal an earlier one's points at them.
    w("const EncounterRow kEncounterRows[] = {")
    first = {}
    written = {}
    count = 0
    for key in keys:
        rows_of_key = tuple(tables[key])
        if rows_of_key in written:
            first[key] = written[rows_of_key]
            continue
        first[key] = written[rows_of_key] = count
        chunk = ["{%d, %d, %d, %d, %d}" % (sp, index, lo, hi, when) for index, sp, lo, hi, when in rows_of_key]
        count += len(chunk)
        for k in range(0, len(chunk), 6):
            w("    " + ", ".join(chunk[k:k + 6]) + ",")
    w("};")
    w("")
    w("const EncounterTableRecord kEncounterTables[] = {")
    for key in keys:
        game, area, kind = key
        rate = rates.get((game, area, kind if kind != BUG_CONTEST else 0), 0)
        w("    {%d, %d, %d, %d, %d, %d, %d}," % (
            GAME_ORDER.index(game), kind, place_index[area], slot_count[key], rate, first[key],
            len(tables[key])))
    w("};")
    w("const int kEncounterTableCount = %d;" % len(keys))
    w("")
    w("}  // namespace velmora::data::tables")
    return "\n".join(lines) + "\n"


def main():
    text = generate()
    if "--check" in sys.argv:
        with open(OUTPUT, encoding="utf-8") as f:
            if f.read() != text:
                print("src/core/data/pokedata_tables.cpp is stale: run python3 scripts/generate_data.py", file=sys.stderr)
                return 1
        return 0
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("wrote %s" % os.path.relpath(OUTPUT, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
