;; Pronunciations festival's own lexicon lacks or gets wrong.
;; British-only words are given their British sounds.
(lex.add.entry '("courgette" n (((k ao) 0) ((zh eh t) 1))))
(lex.add.entry '("aubergine" n (((ow) 1) ((b ax) 0) ((zh iy n) 2))))
(lex.add.entry '("jewellery" n (((jh uw) 1) ((ax l) 0) ((r iy) 0))))
(lex.add.entry '("yoghurt" n (((y aa) 1) ((g ax t) 0))))
(lex.add.entry '("kookaburra" n (((k uh) 1) ((k ax) 0) ((b er) 2) ((ax) 0))))
(lex.add.entry '("wallaby" n (((w aa) 1) ((l ax) 0) ((b iy) 0))))
(lex.add.entry '("chilli" n (((ch ih) 1) ((l iy) 0))))
