#pragma once

#include "platform/di/Context.h"
#include "world/area_data/AreaBaseValuesData.h"
#include "world/area_data/BathroomImporter.h"
#include "world/area_data/BigTableImporter.h"
#include "world/area_data/CleaningRoomImporter.h"
#include "world/area_data/DiningRoomImporter.h"
#include "world/area_data/KitchenImporter.h"
#include "world/area_data/LobbyImporter.h"
#include "world/area_data/PowerGenerationImporter.h"
#include "world/area_data/SmallTableImporter.h"
#include "world/area_data/TableImporter.h"

namespace corvalla::world::area_data {

// Project context: the readers of the area design tables, one instance each. The design assets
// themselves (KitchenEntity, ...) are bound by the composition root under their own types. Every
// component reader is also bound as IExperienceGainData, for the star rating's maximum.
class AreaDataInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<TableImporter>().AsSingle();
        context.BindInterfacesTo<KitchenImporter>().AsSingle();
        context.BindInterfacesTo<LobbyImporter>().AsSingle();
        context.BindInterfacesTo<PowerGenerationImporter>().AsSingle();
        context.BindInterfacesTo<BathroomImporter>().AsSingle();
        context.BindInterfacesTo<CleaningRoomImporter>().AsSingle();
        context.BindInterfacesAndSelfTo<SmallTableImporter>().AsSingle();
        context.BindInterfacesAndSelfTo<BigTableImporter>().AsSingle();
        context.BindInterfacesTo<DiningRoomImporter>().AsSingle();
        context.BindInterfacesTo<AreaBaseValuesData>().AsSingle();
    }
};

}  // namespace corvalla::world::area_data
