#pragma once
// A combo box over a list dataset: a line edit whose text is the chosen row's key code,
// and a drop-down table of the list's columns. It rewrites nothing by itself when the
// list dataset changes, so a list refilled while the user types never touches the
// text (and never fires OnChange).
//
// The drop-down never takes the keyboard: every keystroke lands in the edit box while
// the list is shown and refreshed. Up/Down (and the page keys) move the highlighted
// row, Return takes it, Esc closes the list; a click elsewhere closes it too. A row is
// highlighted on its own only when its key equals the typed text, so Return never
// takes the first row of a partial match.
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QFrame>
#include <QLineEdit>
#include <QList>

class QTableView;
class QIdentityProxyModel;
class DataSetModel;
class TDataSource;

enum TcxEditDropDownListStyle { lsEditList, lsEditFixedList, lsFixedList };

struct LookupListColumn {
    QString FieldName;
    QString Caption;
    int Width = 64;
    Qt::Alignment HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The list settings the binders and forms set.
struct LookupComboProperties {
    TDataSource* ListSource = nullptr;
    QList<LookupListColumn> ListColumns;
    QString KeyFieldNames;
    // The list column whose field the edit box shows (the key code).
    int ListFieldIndex = 0;
    int DropDownWidth = 0;    // 0: the editor's width
    int DropDownRows = 8;
    int DropDownHeight = 0;   // 0: from DropDownRows
    TcxEditDropDownListStyle DropDownListStyle = lsEditList;
    // The list never filters itself by the typed text (the server filters); kept so
    // that code switching it off reads as designed.
    bool IncrementalFiltering = false;
    TEditCharCase CharCase = TEditCharCase::ecNormal;

    LookupListColumn& addListColumn(const QString& fieldName, const QString& caption, int width);
};

class LookupComboBox : public QLineEdit, public DataEditor {
    Q_OBJECT
public:
    using QLineEdit::setReadOnly;
    explicit LookupComboBox(QWidget* parent = nullptr, const QString& name = {});
    ~LookupComboBox() override;

    LookupComboProperties& Properties() { return m_props; }
    const LookupComboProperties& Properties() const { return m_props; }

    // The list is about to open at the user's request (button, Alt+Down, F4).
    std::function<void()> OnInitPopup;

    QString Text() const { return text(); }
    // Sets the text by code (no validation; OnChange runs).
    void setText(const QString& t) { setEditValue(t); }

    bool DroppedDown() const;
    void setDroppedDown(bool down);
    bool HasPopupWindow() const { return DroppedDown(); }
    // The editor has the input focus, or its list has it while open.
    bool Focused() const;

    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // The list's highlighted row as the user sees it (-1 when closed, empty or none).
    int listCurrentRow() const;
    void setListCurrentRow(int row);
    // The row whose key equals the text (trimmed, without regard to case): the highlighted
    // one when it has that key, else the first; -1 when none.
    int rowOfText() const;
    // The value of the list column AListColumn (an index of ListColumns) in the row whose
    // key equals the text; invalid when no row has it. A value shown beside a typed code
    // (a lot's expiry) is taken only from the row of that very code.
    QVariant listValueOfText(int AListColumn) const;
    // Takes the list's current row: the text becomes its key code and is validated.
    void chooseListRow(int row);
    QTableView* listView() const { return m_view; }

    QVariant displayValue() const override { return text(); }
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QLineEdit::setReadOnly(ro); }
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPopup(bool byUser);
    void hidePopup();
    void moveListRow(int key);
    // Keys the open list answers (moving, taking, closing); false for the rest.
    bool listKey(QKeyEvent* e);
    void preparePopup();
    void applyColumns();
    QString keyFieldOfList() const;

    LookupComboProperties m_props;
    QFrame* m_popup = nullptr;
    QTableView* m_view = nullptr;
    QWidget* m_viewport = nullptr;
    DataSetModel* m_model = nullptr;
    QIdentityProxyModel* m_proxy = nullptr;
    TDataSource* m_modelSource = nullptr;
};
