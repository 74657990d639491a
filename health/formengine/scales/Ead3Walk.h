#pragma once
// The abbreviated development scale EAD-3 of the childhood care-route records, as pure
// code: the child's item band and typical-score column, the walk that leads the
// examiner through each area (start point PI, closing point PC), the area summary and
// the development state. The page binds it to its grid: the grid's rows are copied
// into Ead3Walk::Item values in grid order ("AreaId;Rango;ItemId"), each answer goes
// through Ead3Walk::answer, and the rows are written back.
//
//   Ead3Walk walk(Ead3Walk::kChildhood);
//   walk.begin(items, months);
//   const Ead3Walk::Outcome o = walk.answer(items, row, '0', checked);
//   if (o.summary) ... Ead3Walk::developmentState(o.summary->area, pt, walk.scoreColumn())
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

class Ead3Walk {
public:
    // Where the records differ: the childhood record closes an area on its last item
    // (36) and sums after every answer; its bands run to 95 months and the page is off
    // from 96. The early-childhood record closes only on two fails, sums only after
    // "0" answers, and its last band ends earlier.
    struct Variant {
        bool closeOnLastItem;
        bool summaryAfterPass;
        int itemBandEnd;      // months at which the last item band (12) ends, exclusive
        int columnEnd;        // last month of the column "Rango12", inclusive
        int disabledFrom;     // months from which the page is off; -1 never
    };
    static constexpr Variant kChildhood{true, true, 96, 95, 96};
    static constexpr Variant kEarlyChildhood{false, false, 84, 84, -1};

    static constexpr int kLastItem = 36;

    // One item row of the scale.
    struct Item {
        int areaId = 0;
        QString nombre;
        int rango = 0;
        int itemId = 0;
        QString codigo;
        int evalua0 = 0;
        int evalua1 = 0;
        int habilita = 0;
        int ptInicio = 0;
        int ptCierre = 0;
        int totAcum = 0;
        int totItems = 0;
        int totArea = 0;
    };

    // One row of the typical-score table: area code, direct score and the typical score
    // of each column "Rango1".."Rango12".
    struct TypicalRow {
        QString codArea;
        int puntosPd = 0;
        std::array<int, 12> rango{};
    };

    // The four areas: name, code and the prefix of their summary controls
    // ("ResumenMGPI", ..., "NivelDMg" is the only odd one out and is given whole).
    struct Area {
        const char* nombre;
        const char* code;
        const char* prefix;   // MG, MF, AL, PS
        const char* stateBox;
    };
    static const std::array<Area, 4> kAreas;
    static const Area* area(const QString& nombre);

    static constexpr const char* kStates[3] = {"Esperado para la edad", "Riesgo de problemas", "Sospecha de problemas"};
    static constexpr int kStateValues[3] = {5, 4, 3};   // the state boxes' item values
    static constexpr const char* kNewEstado = "Buscar Punto Inicial(PI).";
    static constexpr const char* kNewDescripcion =
        "1. Punto de partida, primer item del rango de edad para cada área. se debe marcar 1 ó 0, En "
        "búsqueda del punto Inicial(dos 1 seguidos)";
    static constexpr const char* kFinished = "Evaluación de área Finalizada..";

    // The item band 1..12 of a child of so many whole months, 0 when none.
    static int itemBand(int months, const Variant& v);
    // The typical-score column "Rango1".."Rango12", empty when none.
    static QString scoreColumn(int months, const Variant& v);
    static bool pageEnabled(int months, const Variant& v);

    // The typical score of a direct score: 0 when no row has the code and the score, or
    // the column is not one of the twelve.
    static int typicalScore(std::span<const TypicalRow> table, const QString& code, int direct, const QString& column);
    // The development state (0 expected, 1 risk, 2 suspected) of a typical score: 0 when
    // the score is 0 or less, the area is unknown or the column is not one of the twelve.
    static int developmentState(const QString& nombre, int typical, const QString& column);

    // Copies the stored answers onto the item rows with the same Codigo, Rango and ItemId.
    static void applyStored(std::vector<Item>& items, std::span<const Item> stored);
    // Sorts rows into the grid's order: AreaId, Rango, ItemId.
    static void sortInGridOrder(std::vector<Item>& items);

    // What the process panel shows for the current row.
    struct Panel {
        QString area;
        QString estado;
        QString descripcion;
        bool operator==(const Panel&) const = default;
    };
    // The summary of the area in progress, written into every row of that area.
    struct Summary {
        QString area;
        int pi = 0, pc = 0, acum = 0, items = 0, total = 0;
    };
    struct Outcome {
        int current = -1;             // the row the examiner rates next
        Panel panel;
        std::optional<Summary> summary;
    };

    explicit Ead3Walk(const Variant& v) : variant_(v) {}

    // Opening: the bands of the child's age, the start item of "MOTRICIDAD GRUESA" in the
    // child's band (-1 when none), every area's start item enabled, and the start row's
    // position (-1 when none). A new record's panel shows the starting texts.
    void begin(std::vector<Item>& items, int months);
    Panel startPanel() const;

    // One answer: the row's "0" or "1" column (column '0' or '1') was set to `checked`.
    Outcome answer(std::vector<Item>& items, int row, char column, bool checked);

    int itemBand() const { return rango_; }
    const QString& scoreColumn() const { return rangoPt_; }
    int startItem() const { return itemGrp_; }
    int startRow() const { return recNo_; }
    int pi() const { return pi_; }
    int pc() const { return pc_; }
    const QString& areaInProgress() const { return area_; }
    bool backwards() const { return arriba_; }

private:
    int locate(const std::vector<Item>& items, const QString& nombre, int rango, int itemId) const;
    void enable(std::vector<Item>& items, int row) const;
    void evaluar0(std::vector<Item>& items, int row, int& current);
    void evaluar1(std::vector<Item>& items, int row, int& current);
    Panel describe(const std::vector<Item>& items, int row) const;
    Summary summarise(std::vector<Item>& items) const;

    Variant variant_;
    int rango_ = 0;
    QString rangoPt_;
    int itemGrp_ = -1;
    int recNo_ = -1;
    QString area_;
    bool arriba_ = false;
    int rangoArr_ = 0;
    int itemArr_ = 0;
    int pi_ = 0;
    int pc_ = 0;
};
