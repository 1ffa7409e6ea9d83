/*
 * Gathers the sheet generators of every family into one list, finds one by its name and runs it.
 * generateSheet checks the name, then the size code, then wraps the random source in a Draws with
 * the given budget. A generator that uses up its draws throws DrawLimitReached, which is caught
 * here. So an unknown name, a refused size code or a spent budget each logs one warning and gives
 * no sheet.
 */
#include "worksheets/sheetdispatch.h"
#include "worksheets/columnsheets.h"
#include "worksheets/log.h"
#include "worksheets/longdivisions.h"
#include "worksheets/structuresheets.h"
#include "worksheets/threenumbersheets.h"
#include "worksheets/twonumbersheets.h"

#include <cmath>
#include <span>

namespace {
// One line per family of sheets.
using Family = std::span<const SheetGenerator> (*)();
// clang-format off
constexpr Family Families[] = {
    twoNumberGenerators,
    threeNumberGenerators,
    structureGenerators,
    columnGenerators,
    longDivisionGenerators,
};
// clang-format on
} // namespace

// A generator that reads no size code takes any value. Otherwise the code must be a whole number
// from 0 to 31 whose bit is set in sizeCodes: with sizeCodes 0b1010, codes 1 and 3 pass, while 2,
// 2.5, 32 and NaN fail, since NaN fails both comparisons.
bool SheetGenerator::takes(double sizeCode) const {
    if (!readsSizeCode()) return true;
    if (!(sizeCode >= 0 && sizeCode < 32) || sizeCode != std::floor(sizeCode)) return false;
    return (sizeCodes >> int(sizeCode)) & 1u;
}

// The list runs in the order of Families, each family in its own order.
QList<const SheetGenerator*> sheetGenerators() {
    QList<const SheetGenerator*> all;
    for (Family family : Families)
        for (const SheetGenerator& generator : family())
            all.append(&generator);
    return all;
}

// An exact, case-sensitive comparison; the first generator of that name wins.
const SheetGenerator* findSheetGenerator(const QString& name) {
    for (const SheetGenerator* generator : sheetGenerators())
        if (name == QLatin1String(generator->name)) return generator;
    return nullptr;
}

std::optional<Sheet> generateSheet(const QString& name, double sizeCode, Random& random, qint64 drawBudget) {
    const SheetGenerator* generator = findSheetGenerator(name);
    if (!generator) {
        qCWarning(lcSheets) << "no sheet kind" << name;
        return std::nullopt;
    }
    if (!generator->takes(sizeCode)) {
        qCWarning(lcSheets) << "sheet kind" << name << "takes no size code" << sizeCode;
        return std::nullopt;
    }
    Draws draws(random, drawBudget);
    try {
        // A generator that reads no size code is always handed 0.
        return generator->generate(generator->readsSizeCode() ? int(sizeCode) : 0, draws);
    } catch (const DrawLimitReached&) {
        qCWarning(lcSheets) << "sheet kind" << name << "used up its draws";
        return std::nullopt;
    }
}
