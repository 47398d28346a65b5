// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/ActivityTable.h"

#include <algorithm>

#include "core/Twips.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"

namespace {

// Rows stand in menu order, while the last argument is a separate unload order: the pairs lesson
// is listed third but has place 1, so it unloads second, right after the alphabet. The quiz has no
// menu entry, yet it still needs a row to be found by id.
std::vector<Activity> programActivities()
{
    return {
        activityOf<frmLESSALPH>(MenuEntry { "btnpALPHABET", QRect(1125, 2205, 1500, 1125), "lblALPHABET",
                                    QRect(855, 3465, 2085, 345), "ALPHABET", TextId::LearnAlphabet, QPoint(315, 1980) },
            0),
        activityOf<frmLESSWRDM>(MenuEntry { "btnpWORDS", QRect(7560, 2250, 1500, 1125), "lblLEARNWORDS",
                                    QRect(7305, 3465, 2025, 345), "WORDS", TextId::LearnWords, QPoint(6795, 2025) },
            3),
        activityOf<frmLESSPAIR>(MenuEntry { "btnpPAIRS", QRect(4275, 1575, 1500, 1110), "lblMATCHINGPAIR",
                                    QRect(3975, 2880, 2235, 345), "PAIRS", TextId::MatchingPair, QPoint(3600, 1395) },
            1),
        activityOf<frmLESSPCWD>(
            MenuEntry { "btnpPICANDWORDS", QRect(1080, 4950, 1500, 1125), "lblPICTSWORDS", QRect(840, 6210, 2070, 345),
                "PICANDWORDS", TextId::PicturesAndWords, QPoint(360, 4725) },
            2),
        activityOf<frmLESSWRIT>(
            MenuEntry { "btnpWRITEALONG", QRect(7605, 4995, 1500, 1125), "lblWRITELETTER", QRect(7125, 6210, 2385, 345),
                "WRITEALONG", TextId::WriteLetters, QPoint(6840, 4725) },
            5),
        activityOf<frmLESSWRDS>(std::nullopt, 4),
    };
}

// The rows are built on the first call, so an addition made during static initialisation still
// lands after the program's own.
std::vector<Activity>& table()
{
    // One table for the process: the program's rows, then those added before the menu is made.
    static std::vector<Activity> activities = programActivities();
    return activities;
}

} // namespace

const std::vector<Activity>& allActivities()
{
    return table();
}

// Linear search by id. The pointer refers to a row inside the vector, so don't keep it across
// addActivity(), whose push_back may move the rows.
const Activity* findActivity(FormId id)
{
    const std::vector<Activity>& activities = table();
    const auto found =
        std::find_if(activities.begin(), activities.end(), [id](const Activity& a) { return a.id == id; });
    return found == activities.end() ? nullptr : &*found;
}

// Only the id is compared: a second row with a known id is refused even if its factory or menu
// entry differs, and the first one stays. This keeps findActivity() unambiguous.
bool addActivity(const Activity& activity)
{
    if (findActivity(activity.id))
        return false;
    table().push_back(activity);
    return true;
}
