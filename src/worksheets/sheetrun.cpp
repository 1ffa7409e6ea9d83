/*
 * Reseeds the random source from the clock, then generates and prints one sheet of the named kind.
 * Returns false when no sheet could be generated or the print failed, and prints nothing in the
 * first case.
 */
#include "worksheets/sheetrun.h"
#include "core/random.h"
#include "worksheets/sheetdispatch.h"
#include "worksheets/sheetprinting.h"

bool printRunSheet(Printer& printer, Random& random, const QString& generator, double sizeCode,
                   const QString& fontName, const QString& title) {
    random.reseedFromClock();
    const std::optional<Sheet> sheet = generateSheet(generator, sizeCode, random);
    return sheet && printSheet(printer, *sheet, fontName, title);
}
