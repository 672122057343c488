// Every theme, in the order their index is stable in: name, populate, background, overlay.
THEME(park, populatePark, backgroundPark, nullptr)
THEME(street, populateTown, backgroundTown, nullptr)
THEME(snow, populateSnow, backgroundSnow, nullptr)
THEME(farm, populateFarm, backgroundFarm, nullptr)
