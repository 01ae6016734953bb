/*
 * Holds the fixed tables of coins and notes and decides whether an amount can be made from the
 * pieces on offer. Currencies() and CurrencyAt() hand out views of one constant catalogue, so
 * callers own nothing and the pointers stay valid for the program's whole run. The three checks
 * are pure functions over a list of values and counts: one walks the list from its end, one sorts
 * the pieces largest first, and one searches combinations. They can disagree on the same list and
 * amount.
 */
#include "contad_currency.h"

#include <algorithm>
#include <vector>

namespace activities::contad {

namespace {

// clang-format off
constexpr Piece euroCoins[] = {{"001.gif", 10}, {"002.gif", 20}, {"005.gif", 50}, {"010.gif", 100},
    {"020.gif", 200}, {"050.gif", 500}, {"100.gif", 1000}, {"200.gif", 2000}};
constexpr Piece euroNotes[] = {{"B5.gif", 5000}, {"B10.gif", 10000}, {"B20.gif", 20000},
    {"B50.gif", 50000}, {"B100.gif", 100000}, {"B200.gif", 200000}, {"B500.gif", 500000}};
constexpr Piece solCoins[] = {{"ns000001.gif", 10}, {"ns000005.gif", 50}, {"ns000010.gif", 100},
    {"ns000020.gif", 200}, {"ns000050.gif", 500}, {"ns000100.gif", 1000}, {"ns000200.gif", 2000},
    {"ns000500.gif", 5000}};
constexpr Piece solNotes[] = {{"ns001000.gif", 10000}, {"ns002000.gif", 20000},
    {"ns005000.gif", 50000}, {"ns010000.gif", 100000}, {"ns020000.gif", 200000}};
constexpr Piece realCoins[] = {{"real000001.gif", 10}, {"real000005.gif", 50},
    {"real000010.gif", 100}, {"real000025.gif", 250}, {"real000050.gif", 500},
    {"real000100.gif", 1000}};
constexpr Piece realNotes[] = {{"realB00100.gif", 1000}, {"real000200.gif", 2000},
    {"real000500.gif", 5000}, {"real001000.gif", 10000}, {"real002000.gif", 20000},
    {"real005000.gif", 50000}, {"real010000.gif", 100000}};
constexpr Piece pesoCoins[] = {{"peso000001.gif", 10}, {"peso000005.gif", 50},
    {"peso000010.gif", 100}, {"peso000025.gif", 250}, {"peso000050.gif", 500},
    {"peso000100.gif", 1000}, {"peso000200.gif", 2000}, {"peso000500.gif", 5000}};
// Eight notes fill NoteSlots exactly: the editor gives each note one slot, in table rows 12 to 19,
// so a ninth would have no slot.
constexpr Piece pesoNotes[] = {{"pesoB00500.gif", 5000}, {"peso001000.gif", 10000},
    {"peso002000.gif", 20000}, {"peso005000.gif", 50000}, {"peso010000.gif", 100000},
    {"peso020000.gif", 200000}, {"peso050000.gif", 500000}, {"peso100000.gif", 1000000}};
constexpr Piece dolarCoins[] = {{"dolar000001.gif", 10}, {"dolar000005.gif", 50},
    {"dolar000010.gif", 100}, {"dolar000025.gif", 250}, {"dolar000050.gif", 500},
    {"dolar000100.gif", 1000}};
constexpr Piece dolarNotes[] = {{"dolarB00100.gif", 1000}, {"dolar000200.gif", 2000},
    {"dolar000500.gif", 5000}, {"dolar001000.gif", 10000}, {"dolar002000.gif", 20000},
    {"dolar005000.gif", 50000}, {"dolar010000.gif", 100000}};
constexpr Piece mexCoins[] = {{"pesomex000050.gif", 500}, {"pesomex000100.gif", 1000},
    {"pesomex000200.gif", 2000}, {"pesomex000500.gif", 5000}, {"pesomex001000.gif", 10000}};
constexpr Piece mexNotes[] = {{"pesomex002000.gif", 20000}, {"pesomex005000.gif", 50000},
    {"pesomex010000.gif", 100000}, {"pesomex020000.gif", 200000}, {"pesomex050000.gif", 500000},
    {"pesomex100000.gif", 1000000}};
constexpr Piece uruCoins[] = {{"pesouruB01000.gif", 1000}, {"pesouruB02000.gif", 2000},
    {"pesouruB05000.gif", 5000}, {"pesouruB10000.gif", 10000}, {"pesouruB50000.gif", 50000}};
constexpr Piece uruNotes[] = {{"pesouru002000.gif", 20000}, {"pesouru005000.gif", 50000},
    {"pesouru010000.gif", 100000}, {"pesouru020000.gif", 200000}, {"pesouru050000.gif", 500000},
    {"pesouru100000.gif", 1000000}, {"pesouru200000.gif", 2000000}};
constexpr Piece quetzalCoins[] = {{"quetzal000001.gif", 10}, {"quetzal000005.gif", 50},
    {"quetzal000010.gif", 100}, {"quetzal000025.gif", 250}, {"quetzal000050.gif", 500},
    {"quetzal000100.gif", 1000}};
constexpr Piece quetzalNotes[] = {{"quetzalB000100.gif", 1000}, {"quetzalB000500.gif", 5000},
    {"quetzalB001000.gif", 10000}, {"quetzalB002000.gif", 20000}, {"quetzalB005000.gif", 50000},
    {"quetzalB010000.gif", 100000}, {"quetzalB020000.gif", 200000}};
constexpr Piece domiCoins[] = {{"pesodomiB01000.gif", 1000}, {"pesodomiB05000.gif", 5000},
    {"pesodomiB10000.gif", 10000}, {"pesodomiB25000.gif", 25000}};
constexpr Piece domiNotes[] = {{"pesodomi005000.gif", 50000}, {"pesodomi010000.gif", 100000},
    {"pesodomi020000.gif", 200000}, {"pesodomi050000.gif", 500000},
    {"pesodomi100000.gif", 1000000}, {"pesodomi200000.gif", 2000000}};

// The position is the currency's identity: the editor passes its combo box index to CurrencyAt, so
// the order must match the editor's CurrencyNames. Each span takes its length from its array, so a
// piece added above is counted without further change.
const Currency catalogue[CurrencyCount] = {
    {"Euro - €", "euro", euroCoins, euroNotes},
    {"Nuevo Sol - S/ ", "ns", solCoins, solNotes},
    {"Real R$", "real", realCoins, realNotes},
    {"Peso argentino $", "peso", pesoCoins, pesoNotes},
    {"Dólar $", "dolar", dolarCoins, dolarNotes},
    {"Peso mexicano $", "pesomex", mexCoins, mexNotes},
    {"Peso uruguayo $", "pesouru", uruCoins, uruNotes},
    {"Quetzal", "quetzal", quetzalCoins, quetzalNotes},
    {"Peso dominicano RD$", "pesodomi", domiCoins, domiNotes},
};
// clang-format on

} // namespace

std::span<const Currency> Currencies()
{
    return catalogue;
}

const Currency *CurrencyAt(int index)
{
    return index >= 0 && index < CurrencyCount ? &catalogue[index] : nullptr;
}

// Greedy, with no way back: a piece once taken stays. With 200 three times and 500 once, an amount
// of 600 takes the 500 first, then no 200 fits, and the result is false although three 200s make
// 600.
bool LaysOutExactly(const QList<Offered> &offered, int amount)
{
    int painted = 0;
    for (qsizetype i = offered.size() - 1; i >= 0; --i) {
        int available = offered[i].count;
        while (available > 0 && offered[i].value + painted <= amount) {
            painted += offered[i].value;
            --available;
        }
    }
    return painted == amount;
}

// Expands each denomination into single pieces and sorts them, so the list's order has no effect.
// With a 50000 coin and a 20000 note (Uruguayan peso) for 50000, the coin goes first and the rest
// is 0; LaysOutExactly starts at the note, cannot add the coin and fails.
bool FewestPiecesReach(const QList<Offered> &offered, int amount)
{
    std::vector<int> pieces;
    for (const Offered &o : offered)
        pieces.insert(pieces.end(), std::max(0, o.count), o.value);
    std::sort(pieces.begin(), pieces.end(), std::greater<>());
    int rest = amount;
    for (int value : pieces)
        if (value <= rest)
            rest -= value;
    return rest == 0;
}

bool SomePiecesMake(const QList<Offered> &offered, int amount)
{
    // Bounded subset sum in cents: left[s] is how many pieces of the current
    // denomination are still free once the sum s is reached, -1 when s is out
    // of reach.
    if (amount < 0 || amount % 10 != 0)
        return false;
    const int target = amount / 10;
    std::vector<int> left(size_t(target) + 1, -1);
    // The sum 0 needs no piece, so an amount of 0 is reachable even with nothing offered.
    left[0] = 0;
    for (const Offered &o : offered) {
        const int step = o.value / 10;
        if (o.count <= 0 || step <= 0 || o.value % 10 != 0)
            continue;
        // Ascending order lets a sum build on one reached with the same denomination, while the
        // stored remainder caps the repeats. Three pieces of 200 and target 60: left[0] is 3,
        // left[20] 2, left[40] 1, left[60] 0.
        for (int sum = 0; sum <= target; ++sum) {
            // A sum already reached by earlier denominations uses none of this one, so the full
            // count is free there.
            if (left[size_t(sum)] >= 0)
                left[size_t(sum)] = o.count;
            else if (sum >= step && left[size_t(sum - step)] > 0)
                left[size_t(sum)] = left[size_t(sum - step)] - 1;
        }
    }
    return left[size_t(target)] >= 0;
}

} // namespace activities::contad
