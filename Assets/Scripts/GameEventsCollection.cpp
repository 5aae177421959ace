/*
 * Publishes the component through instance; a later one replaces it.
 */
#include "Assets/Scripts/GameEventsCollection.h"

void GameEventsCollection::onCreate() {
    instance = this;
}
