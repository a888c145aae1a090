ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"argues": {
	"start": 0.0,
	"end" : 10.0,
	"range" : 0.5,
	"labels" : ["Not at all", "Completely"],
	"words" : [],
	"numMarkers" : 5
},
"scriptstorun": ["ksvObj.sliderQ = new srObj(true,true,true,true,false,1)","ksvObj.sliderQ.start = o.argues.start","ksvObj.sliderQ.end = o.argues.end","ksvObj.sliderQ.range = o.argues.range","ksvObj.sliderQ.labels = o.argues.labels","ksvObj.sliderQ.words = o.argues.words","ksvObj.sliderQ.numMarkers = o.argues.numMarkers","ksvObj.sliderQ.init()"],
"contents":	"<div class=\"kv-question kv-question-sr\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>How sure are you?</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-slider\" id=\"srSlider\"></div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
