#pragma once

// The camera, pointer and game-action steps of the tutorials, for the installer that binds their
// factories.

#include "presentation/tutorials/steps/CloseAreaManagerTutorialStep.h"
#include "presentation/tutorials/steps/CloseManagerTutorialStep.h"
#include "presentation/tutorials/steps/FinishStartGameTutorialStep.h"
#include "presentation/tutorials/steps/FocusAreaTutorialStep.h"
#include "presentation/tutorials/steps/FocusTableStartGameTutorialStep.h"
#include "presentation/tutorials/steps/FocusUpgradeItemTutorialStep.h"
#include "presentation/tutorials/steps/FollowActorStartGameTutorialStep.h"
#include "presentation/tutorials/steps/HireChefStartGameTutorialStep.h"
#include "presentation/tutorials/steps/HireWaiterStartGameTutorialStep.h"
#include "presentation/tutorials/steps/InitStartGameTutorialStep.h"
#include "presentation/tutorials/steps/OpenAreaManagerTutorialStep.h"
#include "presentation/tutorials/steps/OpenManagerTutorialStep.h"
#include "presentation/tutorials/steps/OpenStaffTabStartGameTutorialStep.h"
#include "presentation/tutorials/steps/UnfollowActorStartGameTutorialStep.h"
#include "presentation/tutorials/steps/UnlockBathroomStartGameTutorialStep.h"
#include "presentation/tutorials/steps/UpgradeAreaTutorialStep.h"
#include "presentation/tutorials/steps/UpgradeTableStartGameTutorialStep.h"
#include "presentation/tutorials/steps/ZoomOutStartGameTutorialStep.h"
