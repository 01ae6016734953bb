#pragma once
// The nine currencies of the money-counting activity, each with its coins
// and notes (picture file and face value), and whether an item's amount can
// be reached with the pieces the page offers the way the page checks it.
// Amounts are whole numbers of thousandths of the currency's main unit: one
// cent is 10, one unit 1000.

#include <QList>
#include <QString>
#include <span>

namespace activities::contad {

struct Piece
{
    const char *file;
    int value;
};

struct Currency
{
    const char *name;   // the entry of the currency list
    const char *folder; // its pictures' folder under "Imaxes"
    std::span<const Piece> coins;
    std::span<const Piece> notes;
};

inline constexpr int CoinSlots = 12;
inline constexpr int NoteSlots = 8;
inline constexpr int CurrencyCount = 9;

// The catalogue in the order of the currency list.
std::span<const Currency> Currencies();
// The currency of a list index; null for none (-1) or an index out of range.
const Currency *CurrencyAt(int index);

// A denomination the page offers: its value and how many pieces of it, in
// the order of the coin table (coins by value, then notes by value).
struct Offered
{
    int value;
    int count;
};

// Counting the money: the page lays the amount out from the last
// denomination to the first, taking a piece while it does not pass the
// amount. True when that lay-out makes the amount exactly.
bool LaysOutExactly(const QList<Offered> &offered, int amount);
// Building with the fewest pieces: the page accepts only the pieces its
// greedy walk over all pieces, largest first, chooses; true when they make
// the amount.
bool FewestPiecesReach(const QList<Offered> &offered, int amount);
// Building with any combination: true when some of the pieces make the
// amount exactly.
bool SomePiecesMake(const QList<Offered> &offered, int amount);

} // namespace activities::contad
