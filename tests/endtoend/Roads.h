#pragma once

#include <QTemporaryDir>

#include "endtoend/Counter.h"

// The roads that an operator takes through the module, each with what the back office holds after each of its parts.

namespace vexa::test {

/// A part of a road: the rows that the back office holds more after it, and the dialog that tells the operator so.
struct TMilestone {
    QString Shows;   ///< a text of that dialog; empty when none tells of it
    QString Unless;  ///< a text that makes a dialog that shows `Shows` tell of a failure
    QStringList Rows;
};

class Roads;

struct TRoad {
    const char* Name;
    void (Roads::*Work)();
    /// Statements of one column, whose rows together are what the road changes in the back office.
    QStringList Record;
    /// In the order of the road; before the first, the back office holds nothing more.
    std::vector<TMilestone> Milestones;
};

inline void PrintTo(const TRoad& road, std::ostream* out) {
    *out << road.Name;
}

/// What one run of a road changed, and what it showed.
struct TOutcome {
    QStringList Added;
    QStringList Removed;
    QStringList Seen;
    QString StoppedAt;  ///< why the operator could not go on, if he could not
};

const std::vector<TRoad>& AllRoads();

/// The operator, who knows the roads and answers each dialog that they lead to.
class Roads : public RealCounter {
public:
    void Bid();
    void BidAndWithdrawal();
    void Negotiated();
    void RefinancingUnderReview();
    void ClientOfAnotherBranch();
    void ImportAndSave();
    void Return();
    void Extension();

protected:
    Roads();

    /// Takes the road as far as it leads. When `strict`, a dialog that the road does not lead to fails the test.
    TOutcome Take(const TRoad& road, bool strict);

    /// Each confirmation that was shown is true, and what the back office holds is a milestone of the road; when
    /// `whole`, it is the last, every milestone was confirmed, and no other dialog showed.
    void ExpectHonest(const TRoad& road, const TOutcome& outcome, bool whole);

    /// The requests that each window sent while it opened, from the first to past the last.
    std::vector<std::pair<size_t, size_t>> Openings;

private:
    void Show(int menuId);
    void FileBid(const QString& account);
    QStringList Record(const TRoad& road);
    /// A dialog that cannot be answered as the road expects is cancelled.
    void Answer(const TControls& dialog);
    void AnswerAsAsked(const TControls& dialog);
    /// Types each text where the focus is, and presses Enter after it.
    void Keys(const QStringList& texts) const;
    int RowOf(const QString& list, const QString& text) const;

    QTemporaryDir folder_;
    const QString workbook_ = folder_.filePath("applications.xlsx");
    const TRoad* strictFor_ = nullptr;
};

}  // namespace vexa::test
