// The images shared by the play field, loaded once at start-up.
#pragma once
#include <vector>

#include "app/Singleton.h"

class Image : public Singleton<Image> {
  public:
    // Building the singleton loads everything; App calls this right after the kit starts.
    static void load() { getInstance(); }
    // Tests only: every picture loaded again in the kit session now running (a test suite that starts
    // its own kit session must not draw handles of an earlier one).
    void reloadForTest();

    std::vector<int> handles;  // every handle loaded, in load order
    int theLast;
    int playerBody;
    int playerRing;
    int hpRingBack;
    int hpRing;
    int hpRingBackSpell;
    int hpRingSpell;
    int bossPos;
    int bossRing[2];
    int bossParticle;
    int board;
    int itemPower[2];
    int itemScore[2];
    int itemMoney[2];
    int itemEmpty[2];
    int itemBomb[2];
    int itemBombParts[2];
    int launcher;
    int launcher5;
    int launcher3;
    int launcher4;
    int launcherHanabi;
    int enemyRotate[2];
    int enemy00[9];
    int enemy01[9];
    int enemyDisappear[5];
    int enemyHp;
    int enemyHpBack;
    int enemyHpBackShort;
    int bulletDisappear;
    int playerBullet00;
    int playerBullet01;
    int playerBulletBall;
    int shotLaser[5];
    int laserRoot[2];
    int laserBody[2];
    int star;
    int starSpell;
    int enemyAppear;
    int boardNumber[10];
    int boardFont[5];
    int playerLaser[5];
    int playerLaserRoot;
    int playerLaserMain;
    int level[3];
    int sho[7];
    int spellcard[6];
    int spellcardText;
    int itemGetBorderLine;
    int graze;

  private:
    friend class Singleton<Image>;
    Image();
    void loadAll();
    int one(const char* path);
    void tiles(const char* path, int count, int across, int down, int w, int h, int* out);
};
