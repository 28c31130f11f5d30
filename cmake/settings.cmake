# The settings of the build. The README says what each is for.
set(QUIBBINS_GRAPH_ENDPOINT "" CACHE STRING "The social network's graph interface, ending in /")
set(QUIBBINS_APPLICATION_ID "" CACHE STRING "The game's id on the social network")
set(QUIBBINS_SOCIAL_WEB_URL "" CACHE STRING "The social network's web address, for invites")
set(QUIBBINS_SOCIAL_PAGE_URL "" CACHE STRING "The game's page on the social network")
set(QUIBBINS_INVITE_PICTURE_URL "" CACHE STRING "The picture of an invite: /logo.png on the game's web host")
set(QUIBBINS_STORE_URL "" CACHE STRING "The game's page in the store")
set(QUIBBINS_AD_UNIT_ID "" CACHE STRING "The interstitial ad unit")
set(QUIBBINS_DEVELOPER_PASSWORD "tulip" CACHE STRING "The password of the developer prompt")
