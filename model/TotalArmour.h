#pragma once

class CHero;
class CItem;

namespace model {

// Total armour before any rounding:
// (item agility + agility + extra agility) x 0.14 + fixed armour + extra armour
// + item armour - 1, in extended precision, stored as a double.
double totalArmour(const CHero& hero, const CItem& item);

}  // namespace model
