#pragma once
// The accounting books a report or balance is asked for: a list of two names whose
// index alone travels to the server ("Sistema"). The company's session says how the
// books are named: "PCGA" / "NIIF", or "NIIF" / "FISCAL" when its Sistema is "N". The
// last choice is one per-user value ("cbSistema" / "ItemIndex") shared by the balance,
// the ledgers, the official books and the voucher listing.
#include <QStringList>

class ImageComboBox;
class TdmBase;

namespace BooksChoice {

// The session names the books "NIIF" / "FISCAL" (its row has Sistema = "N").
bool fiscalNames(const TdmBase* dm);
// The two names, in index order.
QStringList items(const TdmBase* dm);
// The remembered index: 0 when never saved or not a number, kept within the list of
// `count` names (a value beyond it selects the last name).
int remembered(int count);
void remember(int index);
// The drop-down offers the names (each its index as value) with the remembered one selected.
void fill(ImageComboBox& box, const QStringList& names);

} // namespace BooksChoice
