/*
 * Fills the named picture members with handles from the kit, either one picture per file or a
 * sheet cut into an array of cells. Both loading helpers also append what they got to a common
 * list, so that list holds the same handles in load order. The constructor and the test reload run
 * the same loading step, so both fill every member.
 */
#include "app/Image.h"

#include "kit/image.h"

// The handle goes into the list without a check, so a failed load leaves its value there as well
// as in the caller's member.
int Image::one(const char* path) {
    int h = LoadImageToHandle(path, 0);
    handles.push_back(h);
    return h;
}

// w and h are the size of one cell, not of the sheet. out must have room for count handles:
// nothing here checks it, so each call's count has to match the array size declared in the header.
void Image::tiles(const char* path, int count, int across, int down, int w, int h, int* out) {
    LoadImageTiles(path, count, across, down, w, h, out, 0);
    for (int i = 0; i < count; i++) handles.push_back(out[i]);
}

// A missing file leaves -1 in its member; drawing it later draws nothing.
Image::Image() { loadAll(); }

// Only forgets the old handle numbers and releases nothing here. Without the clear, the list would
// hold the handles of both sessions.
void Image::reloadForTest() {
    handles.clear();
    loadAll();
}

// The paths are relative, so they depend on the working directory. In each sheet call below, count
// equals across times down; keep it so when a sheet changes shape.
void Image::loadAll() {
    theLast = one("dat/image/boss/theLast.png");
    playerBody = one("dat/image/player/body/静止0.png");
    playerRing = one("dat/image/player/ring.png");
    hpRingBack = one("dat/image/boss/hpRingBack.png");
    hpRing = one("dat/image/boss/hpRing.png");
    hpRingBackSpell = one("dat/image/boss/hpRingBackSpell.png");
    hpRingSpell = one("dat/image/boss/hpRingSpell.png");
    bossPos = one("dat/image/boss/bossPos.png");
    bossRing[0] = one("dat/image/boss/bossRing00.png");
    bossRing[1] = one("dat/image/boss/bossRing01.png");
    bossParticle = one("dat/image/boss/particle.png");
    board = one("dat/image/board/board.png");
    tiles("dat/image/item/00.itemPower.png", 2, 2, 1, 70, 70, itemPower);
    tiles("dat/image/item/01.itemScore.png", 2, 2, 1, 70, 70, itemScore);
    tiles("dat/image/item/02.itemMoney.png", 2, 2, 1, 70, 70, itemMoney);
    tiles("dat/image/item/03.itemEmpty.png", 2, 2, 1, 30, 30, itemEmpty);
    tiles("dat/image/item/04.itemBomb.png", 2, 2, 1, 70, 70, itemBomb);
    tiles("dat/image/item/05.itemBombParts.png", 2, 2, 1, 70, 70, itemBombParts);
    launcher = one("dat/image/boss/launcher.png");
    launcher5 = one("dat/image/boss/launcher5.png");
    launcher3 = one("dat/image/boss/launcher3.png");
    launcher4 = one("dat/image/boss/launcher4.png");
    launcherHanabi = one("dat/image/boss/launcherHanabi.png");
    tiles("dat/image/enemy/enemyRotate.png", 2, 2, 1, 32, 32, enemyRotate);
    // Nine cells, 3 across and 3 down, of 54 by 54 each: the cells cover 162 by 162 pixels of the
    // sheet.
    tiles("dat/image/enemy/00.png", 9, 3, 3, 54, 54, enemy00);
    tiles("dat/image/enemy/01.png", 9, 3, 3, 160, 120, enemy01);
    tiles("dat/image/enemy/disappear.png", 5, 5, 1, 40, 140, enemyDisappear);
    enemyHp = one("dat/image/enemy/hp.png");
    enemyHpBack = one("dat/image/enemy/hpBack.png");
    enemyHpBackShort = one("dat/image/enemy/hpBackShort.png");
    bulletDisappear = one("dat/image/bullet/disappear.png");
    playerBullet00 = one("dat/image/player/bullet00.png");
    playerBullet01 = one("dat/image/player/bullet01.png");
    playerBulletBall = one("dat/image/player/bulletBall.png");
    tiles("dat/image/player/shotLaser.png", 5, 5, 1, 60, 90, shotLaser);
    tiles("dat/image/bullet/laserRoot.png", 2, 2, 1, 140, 140, laserRoot);
    tiles("dat/image/bullet/laserBody.png", 2, 2, 1, 60, 920, laserBody);
    star = one("dat/image/board/star.png");
    starSpell = one("dat/image/board/starSpell.png");
    enemyAppear = one("dat/image/enemy/appear.png");
    tiles("dat/image/number/boardNumber.png", 10, 10, 1, 14, 25, boardNumber);
    // One cell across and five down, so this sheet is a column, 112 wide and 5 * 33 = 165 high.
    tiles("dat/image/board/boardFont.png", 5, 1, 5, 112, 33, boardFont);
    tiles("dat/image/player/laser.png", 5, 5, 1, 30, 45, playerLaser);
    playerLaserRoot = one("dat/image/player/laserRoot.png");
    playerLaserMain = one("dat/image/player/laserMain.png");
    tiles("dat/image/menu/level/level2.png", 3, 1, 3, 120, 40, level);
    tiles("dat/image/menu/level/sho.png", 7, 1, 7, 63, 30, sho);
    // The index is one less than the number in the file name, and index 5 takes the EX card.
    spellcard[0] = one("dat/image/スペルカード/spellcard1.png");
    spellcard[1] = one("dat/image/スペルカード/spellcard2.png");
    spellcard[2] = one("dat/image/スペルカード/spellcard3.png");
    spellcard[3] = one("dat/image/スペルカード/spellcard4.png");
    spellcard[4] = one("dat/image/スペルカード/spellcard5.png");
    spellcard[5] = one("dat/image/スペルカード/spellcardEX.png");
    spellcardText = one("dat/image/スペルカード/スペルカード文字.png");
    itemGetBorderLine = one("dat/image/board/itemGetBorderLine.png");
    graze = one("dat/image/player/graze.png");
}
