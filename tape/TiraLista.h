#pragma once
// Where a view of a paper tape shows its lines.

class QAbstractItemView;

namespace Tira {

// Scrolls so that line (count - 5) is the top visible one, as the tape writers do.
void MostrarUltimas(QAbstractItemView *tira);

} // namespace Tira
